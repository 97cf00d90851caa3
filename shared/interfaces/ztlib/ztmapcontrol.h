#pragma once

#include <afxdisp.h>
#include <afxwin.h>
#include <ztlib/ztbase.h>

#include <array>

namespace ZtLib300 {

/// The names of the extents that the map control knows, by their index.
extern ZTLIB_API const std::array<CString, 234> ZtKnownExtentNames;

/// The window of the ActiveX map control, with the control's members as typed functions.
///
/// Each function is one call of the control and throws what CWnd::InvokeHelper throws. The caller
/// releases a returned IDispatch and frees a returned BSTR. A device context travels as the low 32
/// bits of its handle.
class ZTLIB_API CDMap : public CWnd {
    DECLARE_DYNCREATE(CDMap)

public:
    static const CLSID& GetClsid();

    /// The class name and the context are not used.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, CCreateContext* context = nullptr) override;

    /// As CWnd::CreateControl.
    BOOL Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CFile* persisted = nullptr, BOOL isStorage = FALSE, BSTR licenseKey = nullptr);

    // Window and behaviour
    unsigned long get_BackColor();
    void put_BackColor(unsigned long value);
    long get_CursorMode();
    void put_CursorMode(long value);
    long get_UDCursorHandle();
    void put_UDCursorHandle(long value);
    IDispatch* get_GlobalCallback();
    void put_GlobalCallback(IDispatch* value);
    void Redraw();
    void LockWindow(long mode);
    void Resize(long width, long height);
    void ShowToolTip(const wchar_t* text, long milliseconds);
    CString get_ErrorMsg(long code);
    long get_MapResizeBehavior();
    void put_MapResizeBehavior(long value);
    long HWnd();
    BOOL get_TrapRMouseDown();
    void put_TrapRMouseDown(BOOL value);
    BOOL get_DisableWaitCursor();
    void put_DisableWaitCursor(BOOL value);
    void Clear();
    long get_ZoomBehavior();
    void put_ZoomBehavior(long value);
    long get_TileProvider();
    void put_TileProvider(long value);
    long get_ShowCoordinates();
    void put_ShowCoordinates(long value);
    void Redraw2(long kind);
    BOOL get_ShowZoomBar();
    void put_ShowZoomBar(BOOL value);
    long get_AnimationOnZooming();
    void put_AnimationOnZooming(long value);
    long get_InertiaOnPanning();
    void put_InertiaOnPanning(long value);
    BOOL get_ReuseTileBuffer();
    void put_ReuseTileBuffer(BOOL value);
    long get_ZoomBarVerbosity();
    void put_ZoomBarVerbosity(long value);
    long get_ZoomBoxStyle();
    void put_ZoomBoxStyle(long value);
    long get_ZoomBarMinZoom();
    void put_ZoomBarMinZoom(long value);
    long get_ZoomBarMaxZoom();
    void put_ZoomBarMaxZoom(long value);
    void Undo();
    void Redraw3(long kind, BOOL reload);
    BOOL get_UseAlternatePanCursor();
    void put_UseAlternatePanCursor(BOOL value);
    BOOL get_RecenterMapOnZoom();
    void put_RecenterMapOnZoom(BOOL value);

    // Extents and zoom
    IDispatch* get_Extents();
    void put_Extents(IDispatch* value);
    void ZoomToMaxExtents();
    void ZoomToLayer(long layer);
    void ZoomToShape(long layer, long shape);
    void ZoomIn(double amount);
    void ZoomOut(double amount);
    long ZoomToPrev();
    void ZoomToMaxVisibleExtents();
    double get_CurrentScale();
    void put_CurrentScale(double value);
    BOOL ZoomToSelected(long layer);
    IDispatch* get_GeographicExtents();
    BOOL SetGeographicExtents(IDispatch* extents);
    BOOL ZoomToTileLevel(long level);
    BOOL ZoomToWorld();
    BOOL SetGeographicExtents2(double x, double y, double width);
    IDispatch* GetKnownExtents(long index);
    float get_Latitude();
    void put_Latitude(float value);
    float get_Longitude();
    void put_Longitude(float value);
    long get_CurrentZoom();
    void put_CurrentZoom(long value);
    long get_KnownExtents();
    void put_KnownExtents(long value);
    long ZoomToNext();
    void ClearExtentHistory();

    // Projection and coordinates
    void ProjToPixel(double x, double y, double* pixelX, double* pixelY);
    void PixelToProj(double pixelX, double pixelY, double* x, double* y);
    double get_PixelsPerDegree();
    BOOL FindSnapPoint(double tolerance, double x, double y, double* foundX, double* foundY);
    long get_Projection();
    void put_Projection(long value);
    BOOL get_GrabProjectionFromData();
    void put_GrabProjectionFromData(BOOL value);
    BOOL ProjToDegrees(double x, double y, double* longitude, double* latitude);
    BOOL DegreesToProj(double longitude, double latitude, double* x, double* y);
    BOOL PixelToDegrees(double pixelX, double pixelY, double* longitude, double* latitude);
    BOOL DegreesToPixel(double longitude, double latitude, double* pixelX, double* pixelY);
    double GeodesicDistance(double x1, double y1, double x2, double y2);
    double GeodesicLength(IDispatch* line);
    double GeodesicArea(IDispatch* polygon);

    // Layers
    long get_NumLayers();
    long AddLayer(IDispatch* object, BOOL visible);
    void RemoveLayer(long layer);
    void RemoveAllLayers();
    BOOL MoveLayerUp(long layer);
    BOOL MoveLayerDown(long layer);
    BOOL MoveLayer(long from, long to);
    BOOL MoveLayerTop(long layer);
    BOOL MoveLayerBottom(long layer);
    IDispatch* GetColorScheme(long layer);
    CString get_LayerKey(long layer);
    void put_LayerKey(long layer, const wchar_t* value);
    long get_LayerPosition(long layer);
    long get_LayerHandle(long position);
    BOOL get_LayerVisible(long layer);
    void put_LayerVisible(long layer, BOOL value);
    IDispatch* get_GetObject(long layer);
    CString get_LayerName(long layer);
    void put_LayerName(long layer, const wchar_t* value);
    BOOL SetImageLayerColorScheme(long layer, IDispatch* scheme);
    void RemoveLayerWithoutClosing(long layer);
    void ReSourceLayer(long layer, const wchar_t* source);
    double get_LayerMaxVisibleScale(long layer);
    void put_LayerMaxVisibleScale(long layer, double value);
    double get_LayerMinVisibleScale(long layer);
    void put_LayerMinVisibleScale(long layer, double value);
    BOOL get_LayerDynamicVisibility(long layer);
    void put_LayerDynamicVisibility(long layer, BOOL value);
    IDispatch* get_LayerLabels(long layer);
    void put_LayerLabels(long layer, IDispatch* value);
    IDispatch* get_Shapefile(long layer);
    void put_Shapefile(long layer, IDispatch* value);
    IDispatch* get_Image(long layer);
    void put_Image(long layer, IDispatch* value);
    CString get_LayerDescription(long layer);
    void put_LayerDescription(long layer, const wchar_t* value);
    BOOL get_LayerSkipOnSaving(long layer);
    void put_LayerSkipOnSaving(long layer, BOOL value);
    CString get_LayerFilename(long layer);
    long get_LayerMaxVisibleZoom(long layer);
    void put_LayerMaxVisibleZoom(long layer, long value);
    long get_LayerMinVisibleZoom(long layer);
    void put_LayerMinVisibleZoom(long layer, long value);
    long AddLayerFromFilename(wchar_t* path, long mode, BOOL visible);
    IDispatch* get_OgrLayer(long layer);
    long AddLayerFromDatabase(wchar_t* connection, wchar_t* query, BOOL visible);
    BOOL get_LayerVisibleAtCurrentScale(long layer);
    IDispatch* get_layerExtents(long layer);
    IDispatch* get_WmsLayer(long layer);

    // Layer styles
    unsigned long get_ShapeLayerFillColor(long layer);
    void put_ShapeLayerFillColor(long layer, unsigned long value);
    unsigned long get_ShapeLayerLineColor(long layer);
    void put_ShapeLayerLineColor(long layer, unsigned long value);
    unsigned long get_ShapeLayerPointColor(long layer);
    void put_ShapeLayerPointColor(long layer, unsigned long value);
    BOOL get_ShapeLayerDrawFill(long layer);
    void put_ShapeLayerDrawFill(long layer, BOOL value);
    BOOL get_ShapeLayerDrawLine(long layer);
    void put_ShapeLayerDrawLine(long layer, BOOL value);
    BOOL get_ShapeLayerDrawPoint(long layer);
    void put_ShapeLayerDrawPoint(long layer, BOOL value);
    float get_ShapeLayerLineWidth(long layer);
    void put_ShapeLayerLineWidth(long layer, float value);
    float get_ShapeLayerPointSize(long layer);
    void put_ShapeLayerPointSize(long layer, float value);
    float get_ShapeLayerFillTransparency(long layer);
    void put_ShapeLayerFillTransparency(long layer, float value);
    long get_ShapeLayerLineStipple(long layer);
    void put_ShapeLayerLineStipple(long layer, long value);
    long get_ShapeLayerFillStipple(long layer);
    void put_ShapeLayerFillStipple(long layer, long value);
    long get_ShapeLayerPointType(long layer);
    void put_ShapeLayerPointType(long layer, long value);
    unsigned long get_ShapeLayerStippleColor(long layer);
    void put_ShapeLayerStippleColor(long layer, unsigned long value);
    BOOL get_ShapeLayerStippleTransparent(long layer);
    void put_ShapeLayerStippleTransparent(long layer, BOOL value);

    // Drawing layers
    void ClearDrawing(long drawing);
    void ClearDrawings();
    long NewDrawing(long kind);
    void DrawPoint(double x, double y, long size, unsigned long colour);
    void DrawLine(double x1, double y1, double x2, double y2, long width, unsigned long colour);
    void DrawCircle(double x, double y, double radius, unsigned long colour, BOOL fill);
    void DrawPolygon(VARIANT* xs, VARIANT* ys, long count, unsigned long colour, BOOL fill);
    CString get_DrawingKey(long drawing);
    void put_DrawingKey(long drawing, const wchar_t* value);
    void DrawLineEx(long drawing, double x1, double y1, double x2, double y2, long width,
                    unsigned long colour);
    void DrawPointEx(long drawing, double x, double y, long size, unsigned long colour);
    void DrawCircleEx(long drawing, double x, double y, double radius, unsigned long colour,
                      BOOL fill);
    void SetDrawingLayerVisible(long drawing, BOOL visible);
    void ClearDrawingLabels(long drawing);
    void put_DrawingLabelsVisible(long drawing, BOOL value);
    void DrawWidePolygon(VARIANT* xs, VARIANT* ys, long count, unsigned long colour, BOOL fill,
                         short width);
    void DrawWideCircle(double x, double y, double radius, unsigned long colour, BOOL fill,
                        short width);
    void DrawPolygonEx(long drawing, VARIANT* xs, VARIANT* ys, long count, unsigned long colour,
                       BOOL fill);
    IDispatch* get_DrawingLabels(long drawing);
    void put_DrawingLabels(long drawing, IDispatch* value);
    void DrawWideCircleEx(long drawing, double x, double y, double radius, unsigned long colour,
                          BOOL fill, short width);
    void DrawWidePolygonEx(long drawing, VARIANT* xs, VARIANT* ys, long count, unsigned long colour,
                           BOOL fill, short width);
    long DrawLabel(const wchar_t* text, double x, double y, double angle);
    long DrawLabelEx(long drawing, const wchar_t* text, double x, double y, double angle);

    // Snapshots
    IDispatch* SnapShot(IDispatch* extents);
    IDispatch* SnapShot2(long layer, double scale, long width);
    IDispatch* SnapShot3(double x1, double x2, double y1, double y2, long width);
    BOOL SnapShotToDC(void* dc, IDispatch* extents, long width);
    void DrawBackBuffer(long** dc, long width, long height);
    BOOL LoadTilesForSnapshot(IDispatch* extents, long width, wchar_t* key);
    BOOL SnapShotToDC2(void* dc, IDispatch* extents, long width, float x, float y, float clipX,
                       float clipY, float clipWidth, float clipHeight);

    // Map state and layer options
    CString SerializeLayer(long layer);
    BOOL DeserializeLayer(long layer, const wchar_t* state);
    BOOL SaveMapState(const wchar_t* path, BOOL option1, BOOL option2);
    BOOL LoadMapState(const wchar_t* path, IDispatch* callback);
    BOOL SaveLayerOptions(long layer, const wchar_t* name, BOOL option, const wchar_t* description);
    BOOL LoadLayerOptions(long layer, const wchar_t* name, wchar_t** description);
    BOOL DeserializeMapState(const wchar_t* state, BOOL option, const wchar_t* path);
    CString SerializeMapState(BOOL option, const wchar_t* path);
    BOOL RemoveLayerOptions(long layer, const wchar_t* name);
};

} // namespace ZtLib300
