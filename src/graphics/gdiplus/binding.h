// GDI+ through its flat API, bound by name while it is started. For the user-interface thread.
#pragma once

#include <ztlib/ztbase.h>

#include <win/guards.h>

#include <ole2.h>

#include <gdiplus.h>

/// The entry points that the library calls; a new one needs only a line here.
#define ZT_GDIPLUS_FUNCTIONS(X)                   \
    X(GdipCreateFromHDC)                          \
    X(GdipCreateFromHWND)                         \
    X(GdipDeleteGraphics)                         \
    X(GdipSetSmoothingMode)                       \
    X(GdipSetPixelOffsetMode)                     \
    X(GdipCreateMetafileFromEmf)                  \
    X(GdipDrawImageRectI)                         \
    X(GdipDisposeImage)                           \
    X(GdipGetRenderingOrigin)                     \
    X(GdipSetRenderingOrigin)                     \
    X(GdipCreateSolidFill)                        \
    X(GdipCreateHatchBrush)                       \
    X(GdipCreatePathGradientI)                    \
    X(GdipSetPathGradientCenterColor)             \
    X(GdipSetPathGradientSurroundColorsWithCount) \
    X(GdipDeleteBrush)                            \
    X(GdipCreatePen1)                             \
    X(GdipCreatePen2)                             \
    X(GdipSetPenDashStyle)                        \
    X(GdipDeletePen)                              \
    X(GdipFillRectangleI)                         \
    X(GdipDrawRectangleI)                         \
    X(GdipDrawLineI)                              \
    X(GdipDrawArcI)

namespace ZtLib300::gdiplus {

/// Every pointer is null while GDI+ is stopped.
struct Api {
#define ZT_GDIPLUS_POINTER(name) decltype(&Gdiplus::DllExports::name) name = nullptr;
    ZT_GDIPLUS_FUNCTIONS(ZT_GDIPLUS_POINTER)
#undef ZT_GDIPLUS_POINTER
};

const Api& api();

/// Tells the starts of GDI+ apart; 0 while it is stopped.
unsigned currentSession();

/// `call(&Api::GdipDrawLineI, graphics, pen, ...)`; fails harmlessly while GDI+ is stopped.
template <class Function, class... Args>
Gdiplus::Status call(Function Api::*function, Args... args)
{
    const Function target = api().*function;
    return target ? target(args...) : Gdiplus::GdiplusNotInitialized;
}

/// Owns a GDI+ object. The object ends with the session that made it: from then on the owner is
/// empty, and GDI+ refuses the null pointer that it gives.
template <class T, auto Delete>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_session(other.m_session)
    {
    }
    ~Object() { reset(); }

    T* get() const { return m_session == currentSession() ? m_object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Empties the owner and gives the address for GDI+ to store a new object in.
    T** put()
    {
        reset();
        m_session = currentSession();
        return &m_object;
    }

    void reset()
    {
        if (T* const object = get())
            call(Delete, object);
        m_object = nullptr;
    }

private:
    T* m_object = nullptr;
    unsigned m_session = 0;
};

using Graphics = Object<Gdiplus::GpGraphics, &Api::GdipDeleteGraphics>;
using Pen = Object<Gdiplus::GpPen, &Api::GdipDeletePen>;
template <class Kind>
using Brush = Object<Kind, &Api::GdipDeleteBrush>;

} // namespace ZtLib300::gdiplus
