#include <ztlib/ztmapcontrol.h>

#include "bindings/map/dispatchids.h"
#include "bindings/map/typedinvoke.h"

namespace ZtLib300 {

namespace Id = MapDispatchId;
using namespace TypedInvoke;

IMPLEMENT_DYNCREATE(CDMap, CWnd)

const CLSID& CDMap::GetClsid()
{
    static const CLSID clsid = {
        0x54F4C2F7, 0xED40, 0x43B7, {0x9D, 0x6F, 0xE4, 0x59, 0x65, 0xDF, 0x7F, 0x95}};
    return clsid;
}

BOOL CDMap::Create(LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id, CCreateContext*)
{
    return CreateControl(GetClsid(), windowName, style, rect, parent, id);
}

BOOL CDMap::Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   CFile* persisted, BOOL isStorage, BSTR licenseKey)
{
    return CreateControl(GetClsid(), windowName, style, rect, parent, id, persisted, isStorage,
                         licenseKey);
}

unsigned long CDMap::get_BackColor()
{
    unsigned long colour = 0;
    GetProperty(Id::BackColor, VT_I4, &colour);
    return colour;
}

void CDMap::put_BackColor(unsigned long value)
{
    SetProperty(Id::BackColor, VT_I4, value);
}

long CDMap::get_CursorMode()
{
    return get<long>(*this, Id::CursorMode);
}

void CDMap::put_CursorMode(long value)
{
    put(*this, Id::CursorMode, value);
}

long CDMap::get_UDCursorHandle()
{
    return get<long>(*this, Id::UDCursorHandle);
}

void CDMap::put_UDCursorHandle(long value)
{
    put(*this, Id::UDCursorHandle, value);
}

IDispatch* CDMap::get_GlobalCallback()
{
    return get<IDispatch*>(*this, Id::GlobalCallback);
}

void CDMap::put_GlobalCallback(IDispatch* value)
{
    put(*this, Id::GlobalCallback, value);
}

void CDMap::Redraw()
{
    call(*this, Id::Redraw);
}

void CDMap::LockWindow(long mode)
{
    call(*this, Id::LockWindow, mode);
}

void CDMap::Resize(long width, long height)
{
    call(*this, Id::Resize, width, height);
}

void CDMap::ShowToolTip(const wchar_t* text, long milliseconds)
{
    call(*this, Id::ShowToolTip, text, milliseconds);
}

CString CDMap::get_ErrorMsg(long code)
{
    return get<CString>(*this, Id::ErrorMsg, code);
}

long CDMap::get_MapResizeBehavior()
{
    return get<long>(*this, Id::MapResizeBehavior);
}

void CDMap::put_MapResizeBehavior(long value)
{
    put(*this, Id::MapResizeBehavior, value);
}

long CDMap::HWnd()
{
    return call<long>(*this, Id::HWnd);
}

BOOL CDMap::get_TrapRMouseDown()
{
    return get<BOOL>(*this, Id::TrapRMouseDown);
}

void CDMap::put_TrapRMouseDown(BOOL value)
{
    put(*this, Id::TrapRMouseDown, value);
}

BOOL CDMap::get_DisableWaitCursor()
{
    return get<BOOL>(*this, Id::DisableWaitCursor);
}

void CDMap::put_DisableWaitCursor(BOOL value)
{
    put(*this, Id::DisableWaitCursor, value);
}

void CDMap::Clear()
{
    call(*this, Id::Clear);
}

long CDMap::get_ZoomBehavior()
{
    return get<long>(*this, Id::ZoomBehavior);
}

void CDMap::put_ZoomBehavior(long value)
{
    put(*this, Id::ZoomBehavior, value);
}

long CDMap::get_TileProvider()
{
    return get<long>(*this, Id::TileProvider);
}

void CDMap::put_TileProvider(long value)
{
    put(*this, Id::TileProvider, value);
}

long CDMap::get_ShowCoordinates()
{
    return get<long>(*this, Id::ShowCoordinates);
}

void CDMap::put_ShowCoordinates(long value)
{
    put(*this, Id::ShowCoordinates, value);
}

void CDMap::Redraw2(long kind)
{
    call(*this, Id::Redraw2, kind);
}

BOOL CDMap::get_ShowZoomBar()
{
    return get<BOOL>(*this, Id::ShowZoomBar);
}

void CDMap::put_ShowZoomBar(BOOL value)
{
    put(*this, Id::ShowZoomBar, value);
}

long CDMap::get_AnimationOnZooming()
{
    return get<long>(*this, Id::AnimationOnZooming);
}

void CDMap::put_AnimationOnZooming(long value)
{
    put(*this, Id::AnimationOnZooming, value);
}

long CDMap::get_InertiaOnPanning()
{
    return get<long>(*this, Id::InertiaOnPanning);
}

void CDMap::put_InertiaOnPanning(long value)
{
    put(*this, Id::InertiaOnPanning, value);
}

BOOL CDMap::get_ReuseTileBuffer()
{
    return get<BOOL>(*this, Id::ReuseTileBuffer);
}

void CDMap::put_ReuseTileBuffer(BOOL value)
{
    put(*this, Id::ReuseTileBuffer, value);
}

long CDMap::get_ZoomBarVerbosity()
{
    return get<long>(*this, Id::ZoomBarVerbosity);
}

void CDMap::put_ZoomBarVerbosity(long value)
{
    put(*this, Id::ZoomBarVerbosity, value);
}

long CDMap::get_ZoomBoxStyle()
{
    return get<long>(*this, Id::ZoomBoxStyle);
}

void CDMap::put_ZoomBoxStyle(long value)
{
    put(*this, Id::ZoomBoxStyle, value);
}

long CDMap::get_ZoomBarMinZoom()
{
    return get<long>(*this, Id::ZoomBarMinZoom);
}

void CDMap::put_ZoomBarMinZoom(long value)
{
    put(*this, Id::ZoomBarMinZoom, value);
}

long CDMap::get_ZoomBarMaxZoom()
{
    return get<long>(*this, Id::ZoomBarMaxZoom);
}

void CDMap::put_ZoomBarMaxZoom(long value)
{
    put(*this, Id::ZoomBarMaxZoom, value);
}

void CDMap::Undo()
{
    call(*this, Id::Undo);
}

void CDMap::Redraw3(long kind, BOOL reload)
{
    call(*this, Id::Redraw3, kind, reload);
}

BOOL CDMap::get_UseAlternatePanCursor()
{
    return get<BOOL>(*this, Id::UseAlternatePanCursor);
}

void CDMap::put_UseAlternatePanCursor(BOOL value)
{
    put(*this, Id::UseAlternatePanCursor, value);
}

BOOL CDMap::get_RecenterMapOnZoom()
{
    return get<BOOL>(*this, Id::RecenterMapOnZoom);
}

void CDMap::put_RecenterMapOnZoom(BOOL value)
{
    put(*this, Id::RecenterMapOnZoom, value);
}

IDispatch* CDMap::get_Extents()
{
    return get<IDispatch*>(*this, Id::Extents);
}

void CDMap::put_Extents(IDispatch* value)
{
    put(*this, Id::Extents, value);
}

void CDMap::ZoomToMaxExtents()
{
    call(*this, Id::ZoomToMaxExtents);
}

void CDMap::ZoomToLayer(long layer)
{
    call(*this, Id::ZoomToLayer, layer);
}

void CDMap::ZoomToShape(long layer, long shape)
{
    call(*this, Id::ZoomToShape, layer, shape);
}

void CDMap::ZoomIn(double amount)
{
    call(*this, Id::ZoomIn, amount);
}

void CDMap::ZoomOut(double amount)
{
    call(*this, Id::ZoomOut, amount);
}

long CDMap::ZoomToPrev()
{
    return call<long>(*this, Id::ZoomToPrev);
}

void CDMap::ZoomToMaxVisibleExtents()
{
    call(*this, Id::ZoomToMaxVisibleExtents);
}

double CDMap::get_CurrentScale()
{
    return get<double>(*this, Id::CurrentScale);
}

void CDMap::put_CurrentScale(double value)
{
    put(*this, Id::CurrentScale, value);
}

BOOL CDMap::ZoomToSelected(long layer)
{
    return call<BOOL>(*this, Id::ZoomToSelected, layer);
}

IDispatch* CDMap::get_GeographicExtents()
{
    return get<IDispatch*>(*this, Id::GeographicExtents);
}

BOOL CDMap::SetGeographicExtents(IDispatch* extents)
{
    return call<BOOL>(*this, Id::SetGeographicExtents, extents);
}

BOOL CDMap::ZoomToTileLevel(long level)
{
    return call<BOOL>(*this, Id::ZoomToTileLevel, level);
}

BOOL CDMap::ZoomToWorld()
{
    return call<BOOL>(*this, Id::ZoomToWorld);
}

BOOL CDMap::SetGeographicExtents2(double x, double y, double width)
{
    return call<BOOL>(*this, Id::SetGeographicExtents2, x, y, width);
}

IDispatch* CDMap::GetKnownExtents(long index)
{
    return call<IDispatch*>(*this, Id::GetKnownExtents, index);
}

float CDMap::get_Latitude()
{
    return get<float>(*this, Id::Latitude);
}

void CDMap::put_Latitude(float value)
{
    put(*this, Id::Latitude, value);
}

float CDMap::get_Longitude()
{
    return get<float>(*this, Id::Longitude);
}

void CDMap::put_Longitude(float value)
{
    put(*this, Id::Longitude, value);
}

long CDMap::get_CurrentZoom()
{
    return get<long>(*this, Id::CurrentZoom);
}

void CDMap::put_CurrentZoom(long value)
{
    put(*this, Id::CurrentZoom, value);
}

long CDMap::get_KnownExtents()
{
    return get<long>(*this, Id::KnownExtents);
}

void CDMap::put_KnownExtents(long value)
{
    put(*this, Id::KnownExtents, value);
}

long CDMap::ZoomToNext()
{
    return call<long>(*this, Id::ZoomToNext);
}

void CDMap::ClearExtentHistory()
{
    call(*this, Id::ClearExtentHistory);
}

void CDMap::ProjToPixel(double x, double y, double* pixelX, double* pixelY)
{
    call(*this, Id::ProjToPixel, x, y, pixelX, pixelY);
}

void CDMap::PixelToProj(double pixelX, double pixelY, double* x, double* y)
{
    call(*this, Id::PixelToProj, pixelX, pixelY, x, y);
}

double CDMap::get_PixelsPerDegree()
{
    return get<double>(*this, Id::PixelsPerDegree);
}

BOOL CDMap::FindSnapPoint(double tolerance, double x, double y, double* foundX, double* foundY)
{
    return call<BOOL>(*this, Id::FindSnapPoint, tolerance, x, y, foundX, foundY);
}

long CDMap::get_Projection()
{
    return get<long>(*this, Id::Projection);
}

void CDMap::put_Projection(long value)
{
    put(*this, Id::Projection, value);
}

BOOL CDMap::get_GrabProjectionFromData()
{
    return get<BOOL>(*this, Id::GrabProjectionFromData);
}

void CDMap::put_GrabProjectionFromData(BOOL value)
{
    put(*this, Id::GrabProjectionFromData, value);
}

BOOL CDMap::ProjToDegrees(double x, double y, double* longitude, double* latitude)
{
    return call<BOOL>(*this, Id::ProjToDegrees, x, y, longitude, latitude);
}

BOOL CDMap::DegreesToProj(double longitude, double latitude, double* x, double* y)
{
    return call<BOOL>(*this, Id::DegreesToProj, longitude, latitude, x, y);
}

BOOL CDMap::PixelToDegrees(double pixelX, double pixelY, double* longitude, double* latitude)
{
    return call<BOOL>(*this, Id::PixelToDegrees, pixelX, pixelY, longitude, latitude);
}

BOOL CDMap::DegreesToPixel(double longitude, double latitude, double* pixelX, double* pixelY)
{
    return call<BOOL>(*this, Id::DegreesToPixel, longitude, latitude, pixelX, pixelY);
}

double CDMap::GeodesicDistance(double x1, double y1, double x2, double y2)
{
    return call<double>(*this, Id::GeodesicDistance, x1, y1, x2, y2);
}

double CDMap::GeodesicLength(IDispatch* line)
{
    return call<double>(*this, Id::GeodesicLength, line);
}

double CDMap::GeodesicArea(IDispatch* polygon)
{
    return call<double>(*this, Id::GeodesicArea, polygon);
}

long CDMap::get_NumLayers()
{
    long count = 0;
    GetProperty(Id::NumLayers, VT_I4, &count);
    return count;
}

long CDMap::AddLayer(IDispatch* object, BOOL visible)
{
    return call<long>(*this, Id::AddLayer, object, visible);
}

void CDMap::RemoveLayer(long layer)
{
    call(*this, Id::RemoveLayer, layer);
}

void CDMap::RemoveAllLayers()
{
    call(*this, Id::RemoveAllLayers);
}

BOOL CDMap::MoveLayerUp(long layer)
{
    return call<BOOL>(*this, Id::MoveLayerUp, layer);
}

BOOL CDMap::MoveLayerDown(long layer)
{
    return call<BOOL>(*this, Id::MoveLayerDown, layer);
}

BOOL CDMap::MoveLayer(long from, long to)
{
    return call<BOOL>(*this, Id::MoveLayer, from, to);
}

BOOL CDMap::MoveLayerTop(long layer)
{
    return call<BOOL>(*this, Id::MoveLayerTop, layer);
}

BOOL CDMap::MoveLayerBottom(long layer)
{
    return call<BOOL>(*this, Id::MoveLayerBottom, layer);
}

IDispatch* CDMap::GetColorScheme(long layer)
{
    return call<IDispatch*>(*this, Id::GetColorScheme, layer);
}

CString CDMap::get_LayerKey(long layer)
{
    return get<CString>(*this, Id::LayerKey, layer);
}

void CDMap::put_LayerKey(long layer, const wchar_t* value)
{
    put(*this, Id::LayerKey, layer, value);
}

long CDMap::get_LayerPosition(long layer)
{
    return get<long>(*this, Id::LayerPosition, layer);
}

long CDMap::get_LayerHandle(long position)
{
    return get<long>(*this, Id::LayerHandle, position);
}

BOOL CDMap::get_LayerVisible(long layer)
{
    return get<BOOL>(*this, Id::LayerVisible, layer);
}

void CDMap::put_LayerVisible(long layer, BOOL value)
{
    put(*this, Id::LayerVisible, layer, value);
}

IDispatch* CDMap::get_GetObject(long layer)
{
    return get<IDispatch*>(*this, Id::GetObject, layer);
}

CString CDMap::get_LayerName(long layer)
{
    return get<CString>(*this, Id::LayerName, layer);
}

void CDMap::put_LayerName(long layer, const wchar_t* value)
{
    put(*this, Id::LayerName, layer, value);
}

BOOL CDMap::SetImageLayerColorScheme(long layer, IDispatch* scheme)
{
    return call<BOOL>(*this, Id::SetImageLayerColorScheme, layer, scheme);
}

void CDMap::RemoveLayerWithoutClosing(long layer)
{
    call(*this, Id::RemoveLayerWithoutClosing, layer);
}

void CDMap::ReSourceLayer(long layer, const wchar_t* source)
{
    call(*this, Id::ReSourceLayer, layer, source);
}

double CDMap::get_LayerMaxVisibleScale(long layer)
{
    return get<double>(*this, Id::LayerMaxVisibleScale, layer);
}

void CDMap::put_LayerMaxVisibleScale(long layer, double value)
{
    put(*this, Id::LayerMaxVisibleScale, layer, value);
}

double CDMap::get_LayerMinVisibleScale(long layer)
{
    return get<double>(*this, Id::LayerMinVisibleScale, layer);
}

void CDMap::put_LayerMinVisibleScale(long layer, double value)
{
    put(*this, Id::LayerMinVisibleScale, layer, value);
}

BOOL CDMap::get_LayerDynamicVisibility(long layer)
{
    return get<BOOL>(*this, Id::LayerDynamicVisibility, layer);
}

void CDMap::put_LayerDynamicVisibility(long layer, BOOL value)
{
    put(*this, Id::LayerDynamicVisibility, layer, value);
}

IDispatch* CDMap::get_LayerLabels(long layer)
{
    return get<IDispatch*>(*this, Id::LayerLabels, layer);
}

void CDMap::put_LayerLabels(long layer, IDispatch* value)
{
    put(*this, Id::LayerLabels, layer, value);
}

IDispatch* CDMap::get_Shapefile(long layer)
{
    return get<IDispatch*>(*this, Id::Shapefile, layer);
}

void CDMap::put_Shapefile(long layer, IDispatch* value)
{
    put(*this, Id::Shapefile, layer, value);
}

IDispatch* CDMap::get_Image(long layer)
{
    return get<IDispatch*>(*this, Id::Image, layer);
}

void CDMap::put_Image(long layer, IDispatch* value)
{
    put(*this, Id::Image, layer, value);
}

CString CDMap::get_LayerDescription(long layer)
{
    return get<CString>(*this, Id::LayerDescription, layer);
}

void CDMap::put_LayerDescription(long layer, const wchar_t* value)
{
    put(*this, Id::LayerDescription, layer, value);
}

BOOL CDMap::get_LayerSkipOnSaving(long layer)
{
    return get<BOOL>(*this, Id::LayerSkipOnSaving, layer);
}

void CDMap::put_LayerSkipOnSaving(long layer, BOOL value)
{
    put(*this, Id::LayerSkipOnSaving, layer, value);
}

CString CDMap::get_LayerFilename(long layer)
{
    return get<CString>(*this, Id::LayerFilename, layer);
}

long CDMap::get_LayerMaxVisibleZoom(long layer)
{
    return get<long>(*this, Id::LayerMaxVisibleZoom, layer);
}

void CDMap::put_LayerMaxVisibleZoom(long layer, long value)
{
    put(*this, Id::LayerMaxVisibleZoom, layer, value);
}

long CDMap::get_LayerMinVisibleZoom(long layer)
{
    return get<long>(*this, Id::LayerMinVisibleZoom, layer);
}

void CDMap::put_LayerMinVisibleZoom(long layer, long value)
{
    put(*this, Id::LayerMinVisibleZoom, layer, value);
}

long CDMap::AddLayerFromFilename(wchar_t* path, long mode, BOOL visible)
{
    return call<long>(*this, Id::AddLayerFromFilename, path, mode, visible);
}

IDispatch* CDMap::get_OgrLayer(long layer)
{
    return get<IDispatch*>(*this, Id::OgrLayer, layer);
}

long CDMap::AddLayerFromDatabase(wchar_t* connection, wchar_t* query, BOOL visible)
{
    return call<long>(*this, Id::AddLayerFromDatabase, connection, query, visible);
}

BOOL CDMap::get_LayerVisibleAtCurrentScale(long layer)
{
    return get<BOOL>(*this, Id::LayerVisibleAtCurrentScale, layer);
}

IDispatch* CDMap::get_layerExtents(long layer)
{
    return get<IDispatch*>(*this, Id::LayerExtents, layer);
}

IDispatch* CDMap::get_WmsLayer(long layer)
{
    return get<IDispatch*>(*this, Id::WmsLayer, layer);
}

unsigned long CDMap::get_ShapeLayerFillColor(long layer)
{
    return get<unsigned long>(*this, Id::ShapeLayerFillColor, layer);
}

void CDMap::put_ShapeLayerFillColor(long layer, unsigned long value)
{
    put(*this, Id::ShapeLayerFillColor, layer, value);
}

unsigned long CDMap::get_ShapeLayerLineColor(long layer)
{
    return get<unsigned long>(*this, Id::ShapeLayerLineColor, layer);
}

void CDMap::put_ShapeLayerLineColor(long layer, unsigned long value)
{
    put(*this, Id::ShapeLayerLineColor, layer, value);
}

unsigned long CDMap::get_ShapeLayerPointColor(long layer)
{
    return get<unsigned long>(*this, Id::ShapeLayerPointColor, layer);
}

void CDMap::put_ShapeLayerPointColor(long layer, unsigned long value)
{
    put(*this, Id::ShapeLayerPointColor, layer, value);
}

BOOL CDMap::get_ShapeLayerDrawFill(long layer)
{
    return get<BOOL>(*this, Id::ShapeLayerDrawFill, layer);
}

void CDMap::put_ShapeLayerDrawFill(long layer, BOOL value)
{
    put(*this, Id::ShapeLayerDrawFill, layer, value);
}

BOOL CDMap::get_ShapeLayerDrawLine(long layer)
{
    return get<BOOL>(*this, Id::ShapeLayerDrawLine, layer);
}

void CDMap::put_ShapeLayerDrawLine(long layer, BOOL value)
{
    put(*this, Id::ShapeLayerDrawLine, layer, value);
}

BOOL CDMap::get_ShapeLayerDrawPoint(long layer)
{
    return get<BOOL>(*this, Id::ShapeLayerDrawPoint, layer);
}

void CDMap::put_ShapeLayerDrawPoint(long layer, BOOL value)
{
    put(*this, Id::ShapeLayerDrawPoint, layer, value);
}

float CDMap::get_ShapeLayerLineWidth(long layer)
{
    return get<float>(*this, Id::ShapeLayerLineWidth, layer);
}

void CDMap::put_ShapeLayerLineWidth(long layer, float value)
{
    put(*this, Id::ShapeLayerLineWidth, layer, value);
}

float CDMap::get_ShapeLayerPointSize(long layer)
{
    return get<float>(*this, Id::ShapeLayerPointSize, layer);
}

void CDMap::put_ShapeLayerPointSize(long layer, float value)
{
    put(*this, Id::ShapeLayerPointSize, layer, value);
}

float CDMap::get_ShapeLayerFillTransparency(long layer)
{
    return get<float>(*this, Id::ShapeLayerFillTransparency, layer);
}

void CDMap::put_ShapeLayerFillTransparency(long layer, float value)
{
    put(*this, Id::ShapeLayerFillTransparency, layer, value);
}

long CDMap::get_ShapeLayerLineStipple(long layer)
{
    return get<long>(*this, Id::ShapeLayerLineStipple, layer);
}

void CDMap::put_ShapeLayerLineStipple(long layer, long value)
{
    put(*this, Id::ShapeLayerLineStipple, layer, value);
}

long CDMap::get_ShapeLayerFillStipple(long layer)
{
    return get<long>(*this, Id::ShapeLayerFillStipple, layer);
}

void CDMap::put_ShapeLayerFillStipple(long layer, long value)
{
    put(*this, Id::ShapeLayerFillStipple, layer, value);
}

long CDMap::get_ShapeLayerPointType(long layer)
{
    return get<long>(*this, Id::ShapeLayerPointType, layer);
}

void CDMap::put_ShapeLayerPointType(long layer, long value)
{
    put(*this, Id::ShapeLayerPointType, layer, value);
}

unsigned long CDMap::get_ShapeLayerStippleColor(long layer)
{
    return get<unsigned long>(*this, Id::ShapeLayerStippleColor, layer);
}

void CDMap::put_ShapeLayerStippleColor(long layer, unsigned long value)
{
    put(*this, Id::ShapeLayerStippleColor, layer, value);
}

BOOL CDMap::get_ShapeLayerStippleTransparent(long layer)
{
    return get<BOOL>(*this, Id::ShapeLayerStippleTransparent, layer);
}

void CDMap::put_ShapeLayerStippleTransparent(long layer, BOOL value)
{
    put(*this, Id::ShapeLayerStippleTransparent, layer, value);
}

void CDMap::ClearDrawing(long drawing)
{
    call(*this, Id::ClearDrawing, drawing);
}

void CDMap::ClearDrawings()
{
    call(*this, Id::ClearDrawings);
}

long CDMap::NewDrawing(long kind)
{
    return call<long>(*this, Id::NewDrawing, kind);
}

void CDMap::DrawPoint(double x, double y, long size, unsigned long colour)
{
    call(*this, Id::DrawPoint, x, y, size, colour);
}

void CDMap::DrawLine(double x1, double y1, double x2, double y2, long width, unsigned long colour)
{
    call(*this, Id::DrawLine, x1, y1, x2, y2, width, colour);
}

void CDMap::DrawCircle(double x, double y, double radius, unsigned long colour, BOOL fill)
{
    call(*this, Id::DrawCircle, x, y, radius, colour, fill);
}

void CDMap::DrawPolygon(VARIANT* xs, VARIANT* ys, long count, unsigned long colour, BOOL fill)
{
    call(*this, Id::DrawPolygon, xs, ys, count, colour, fill);
}

CString CDMap::get_DrawingKey(long drawing)
{
    return get<CString>(*this, Id::DrawingKey, drawing);
}

void CDMap::put_DrawingKey(long drawing, const wchar_t* value)
{
    put(*this, Id::DrawingKey, drawing, value);
}

void CDMap::DrawLineEx(long drawing, double x1, double y1, double x2, double y2, long width,
                       unsigned long colour)
{
    call(*this, Id::DrawLineEx, drawing, x1, y1, x2, y2, width, colour);
}

void CDMap::DrawPointEx(long drawing, double x, double y, long size, unsigned long colour)
{
    call(*this, Id::DrawPointEx, drawing, x, y, size, colour);
}

void CDMap::DrawCircleEx(long drawing, double x, double y, double radius, unsigned long colour,
                         BOOL fill)
{
    call(*this, Id::DrawCircleEx, drawing, x, y, radius, colour, fill);
}

void CDMap::SetDrawingLayerVisible(long drawing, BOOL visible)
{
    call(*this, Id::SetDrawingLayerVisible, drawing, visible);
}

void CDMap::ClearDrawingLabels(long drawing)
{
    call(*this, Id::ClearDrawingLabels, drawing);
}

void CDMap::put_DrawingLabelsVisible(long drawing, BOOL value)
{
    put(*this, Id::DrawingLabelsVisible, drawing, value);
}

void CDMap::DrawWidePolygon(VARIANT* xs, VARIANT* ys, long count, unsigned long colour, BOOL fill,
                            short width)
{
    call(*this, Id::DrawWidePolygon, xs, ys, count, colour, fill, width);
}

void CDMap::DrawWideCircle(double x, double y, double radius, unsigned long colour, BOOL fill,
                           short width)
{
    call(*this, Id::DrawWideCircle, x, y, radius, colour, fill, width);
}

void CDMap::DrawPolygonEx(long drawing, VARIANT* xs, VARIANT* ys, long count, unsigned long colour,
                          BOOL fill)
{
    call(*this, Id::DrawPolygonEx, drawing, xs, ys, count, colour, fill);
}

IDispatch* CDMap::get_DrawingLabels(long drawing)
{
    return get<IDispatch*>(*this, Id::DrawingLabels, drawing);
}

void CDMap::put_DrawingLabels(long drawing, IDispatch* value)
{
    put(*this, Id::DrawingLabels, drawing, value);
}

void CDMap::DrawWideCircleEx(long drawing, double x, double y, double radius, unsigned long colour,
                             BOOL fill, short width)
{
    call(*this, Id::DrawWideCircleEx, drawing, x, y, radius, colour, fill, width);
}

void CDMap::DrawWidePolygonEx(long drawing, VARIANT* xs, VARIANT* ys, long count,
                              unsigned long colour, BOOL fill, short width)
{
    call(*this, Id::DrawWidePolygonEx, drawing, xs, ys, count, colour, fill, width);
}

long CDMap::DrawLabel(const wchar_t* text, double x, double y, double angle)
{
    return call<long>(*this, Id::DrawLabel, text, x, y, angle);
}

long CDMap::DrawLabelEx(long drawing, const wchar_t* text, double x, double y, double angle)
{
    return call<long>(*this, Id::DrawLabelEx, drawing, text, x, y, angle);
}

IDispatch* CDMap::SnapShot(IDispatch* extents)
{
    return call<IDispatch*>(*this, Id::SnapShot, extents);
}

IDispatch* CDMap::SnapShot2(long layer, double scale, long width)
{
    return call<IDispatch*>(*this, Id::SnapShot2, layer, scale, width);
}

IDispatch* CDMap::SnapShot3(double x1, double x2, double y1, double y2, long width)
{
    return call<IDispatch*>(*this, Id::SnapShot3, x1, x2, y1, y2, width);
}

BOOL CDMap::SnapShotToDC(void* dc, IDispatch* extents, long width)
{
    return call<BOOL>(*this, Id::SnapShotToDC, lowHalf(dc), extents, width);
}

void CDMap::DrawBackBuffer(long** dc, long width, long height)
{
    call(*this, Id::DrawBackBuffer, lowHalf(dc), width, height);
}

BOOL CDMap::LoadTilesForSnapshot(IDispatch* extents, long width, wchar_t* key)
{
    return call<BOOL>(*this, Id::LoadTilesForSnapshot, extents, width, key);
}

BOOL CDMap::SnapShotToDC2(void* dc, IDispatch* extents, long width, float x, float y, float clipX,
                          float clipY, float clipWidth, float clipHeight)
{
    return call<BOOL>(*this, Id::SnapShotToDC2, lowHalf(dc), extents, width, x, y, clipX, clipY,
                      clipWidth, clipHeight);
}

CString CDMap::SerializeLayer(long layer)
{
    return call<CString>(*this, Id::SerializeLayer, layer);
}

BOOL CDMap::DeserializeLayer(long layer, const wchar_t* state)
{
    return call<BOOL>(*this, Id::DeserializeLayer, layer, state);
}

BOOL CDMap::SaveMapState(const wchar_t* path, BOOL option1, BOOL option2)
{
    return call<BOOL>(*this, Id::SaveMapState, path, option1, option2);
}

BOOL CDMap::LoadMapState(const wchar_t* path, IDispatch* callback)
{
    return call<BOOL>(*this, Id::LoadMapState, path, callback);
}

BOOL CDMap::SaveLayerOptions(long layer, const wchar_t* name, BOOL option,
                             const wchar_t* description)
{
    return call<BOOL>(*this, Id::SaveLayerOptions, layer, name, option, description);
}

BOOL CDMap::LoadLayerOptions(long layer, const wchar_t* name, wchar_t** description)
{
    return call<BOOL>(*this, Id::LoadLayerOptions, layer, name, description);
}

BOOL CDMap::DeserializeMapState(const wchar_t* state, BOOL option, const wchar_t* path)
{
    return call<BOOL>(*this, Id::DeserializeMapState, state, option, path);
}

CString CDMap::SerializeMapState(BOOL option, const wchar_t* path)
{
    return call<CString>(*this, Id::SerializeMapState, option, path);
}

BOOL CDMap::RemoveLayerOptions(long layer, const wchar_t* name)
{
    return call<BOOL>(*this, Id::RemoveLayerOptions, layer, name);
}

} // namespace ZtLib300
