/*
 * Checks how ZtImage handles a picture block that embeds an OLE object, using a fake object that
 * paints one colour. The fixture starts OLE and registers a class whose factory keeps a raw
 * pointer to the Painting it makes. Creating an image from the intact block runs that factory and
 * loads the colour from the object's storage. While the image lives, the first test changes the
 * Painting's fields to steer what later calls on the image see. The other two tests alter the
 * bytes and expect no image at all.
 */
#include "fixtures/ole/fakeoleobject.h"
#include "graphics/pictures/pictures.h"
#include "support/streams.h"

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Wine's converter gives its storages no class.
constexpr CLSID paintingClass{};

/// Fills its bounds with the colour in its native data, and offers the quarters as a DIB.
struct Painting : FakeOleObject<IDataObject> {
    Painting() : FakeOleObject(paintingClass) {}

    // IViewObject2 derives from IViewObject, so its pointer also serves a caller that asked for
    // the older interface.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        return FakeOleObject::QueryInterface(iid == IID_IViewObject ? IID_IViewObject2 : iid,
                                             object);
    }

    // The stream opens with a DWORD length, read only to step past it to the COLORREF behind. A
    // storage without the stream fails the load.
    STDMETHODIMP Load(IStorage* storage) override
    {
        win::ComPtr<IStream> stream;
        DWORD size = 0;
        if (FAILED(storage->OpenStream(L"\1Ole10Native", nullptr, STGM_SHARE_EXCLUSIVE, 0,
                                       stream.GetAddressOf())))
            return E_FAIL;
        stream->Read(&size, sizeof size, nullptr);
        return stream->Read(&value, sizeof value, nullptr);
    }

    using FakeOleObject::GetExtent;
    // In hundredths of a millimetre this is 2 by 0.5 inches, which the image must report as 2880 x
    // 720 twips.
    STDMETHODIMP GetExtent(DWORD, LONG, DVTARGETDEVICE*, SIZEL* size) override
    {
        *size = {5080, 1270};
        return status;
    }

    STDMETHODIMP Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds, LPCRECTL,
                      BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override
    {
        const win::UniqueGdi<HBRUSH> brush(::CreateSolidBrush(value));
        const RECT rect{bounds->left, bounds->top, bounds->right, bounds->bottom};
        ::FillRect(dc, &rect, brush.get());
        return status;
    }

    STDMETHODIMP QueryGetData(FORMATETC* format) override
    {
        return format->cfFormat == offered ? S_OK : DV_E_FORMATETC;
    }

    // `release` gives the block up to the medium. Its pUnkForRelease stays null, so the receiver
    // has to free the memory.
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (format->cfFormat != offered)
            return DV_E_FORMATETC;
        *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = blockOf(quartersDib()).release()};
        return S_OK;
    }

    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP DUnadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

    // Returned by both GetExtent and Draw. Draw fills its bounds before returning it, so even a
    // failure leaves paint behind.
    HRESULT status = S_OK;
    CLIPFORMAT offered = CF_DIB;
};

Bytes counted(const Bytes& bytes)
{
    return joined({bytesOf(static_cast<DWORD>(bytes.size())), bytes});
}

class OleImage : public testing::Test {
protected:
    static constexpr size_t headerSize = 24;

    OleImage()
    {
        ::OleInitialize(nullptr);
        server.emplace(paintingClass, [this] {
            const auto made = win::makeCom<Painting>();
            painting = made.Get();
            return win::ComPtr<IOleObject>(painting);
        });
    }

    ~OleImage() override
    {
        // Members are destroyed only after this body, so without the explicit reset the class
        // would outlive OleUninitialize.
        server.reset();
        ::OleUninitialize();
    }

    /// The header; an embedded object of class "Paint" without a presentation; the trailer.
    const Bytes block = joined(
        {fromHex("151C 1800 02000000 0100 0300 1400 1500 FFFFFFFF 00 414200"),
         fromHex("01050000 02000000"), counted(fromHex("5061696E7400")), counted({}), counted({}),
         counted(joined({bytesOf(Green), Bytes(60)})), fromHex("01050000 00000000"), Bytes(4)});
    std::optional<RegisteredClass> server;
    // Null until the factory runs. It holds no reference, so it must not be used once the image is
    // gone.
    Painting* painting = nullptr;
};

TEST_F(OleImage, MeasuresDrawsAndRendersThroughItsObject)
{
    Image image = imageOf(block);
    ASSERT_TRUE(image && painting);
    EXPECT_EQ(sizeOf(image), (TwipSize{2880, 720}));
    // The place is 20 x 10 pixels, hence 200 green ones.
    EXPECT_EQ(drawn(image, {40, 40}, CRect(5, 5, 25, 15)).count(Green), 200);
    EXPECT_EQ(consume(image->getDIB()), quartersDib());
    EXPECT_FALSE(image->canRenderMetafile());
    // From here GetData refuses CF_DIB, so the same image turns from offering a DIB to offering a
    // metafile.
    painting->offered = CF_METAFILEPICT;
    EXPECT_TRUE(image->canRenderMetafile());
    EXPECT_EQ(image->getDIB(), nullptr);

    Surface surface(9, 9);
    ZtPort port(surface);
    // OLE_E_BLANK still counts as drawn, whereas E_FAIL does not.
    painting->status = OLE_E_BLANK;
    EXPECT_TRUE(image->draw(port, {0, 0, 90, 90}));
    painting->status = E_FAIL;
    EXPECT_FALSE(image->draw(port, {0, 0, 90, 90}));
    TwipSize size;
    // The failed call must still leave a usable size, one inch square.
    EXPECT_FALSE(image->getSize(size));
    EXPECT_EQ(size, (TwipSize{1440, 1440}));

    image.reset();
    EXPECT_EQ(Painting::liveCount, 0);
}

TEST_F(OleImage, AnObjectHiddenInAnotherCannotOverrunTheConverter)
{
    // An object header whose class name claims 2000 bytes, 2012 bytes in all. Each start places it
    // where a reader that misjudges the preceding object would take it for the next one.
    const Bytes hidden = joined({fromHex("01050000 02000000"), counted(Bytes(2000, 'x'))});
    const Bytes starts[] = {
        joined({fromHex("01050000 00000000"), counted({})}),
        // With a topic, Wine takes the length of the item for that of the native data.
        joined({fromHex("01050000 02000000"), counted(fromHex("4100")), counted(fromHex("4200")),
                counted({}), bytesOf(static_cast<DWORD>(hidden.size()))}),
    };
    for (const Bytes& start : starts)
        EXPECT_EQ(imageOf(joined({slice(block, 0, headerSize), start, hidden, Bytes(12)})),
                  nullptr);
}

TEST_F(OleImage, ADamagedBlockGivesNoPicture)
{
    ASSERT_TRUE(imageOf(block));
    // Two cuts fall before and inside the object's first field, and one inside its native data.
    // The word at 14 normally holds 21, where the bytes 41 42 00 begin; 0xFFFD plus their length
    // of 3 no longer fits in 16 bits. The last two inflate the lengths of the class name (6) and
    // the native data (64).
    const Bytes damaged[] = {
        slice(block, 0, 2),
        slice(block, 0, headerSize + 3),
        slice(block, 0, block.size() / 2),
        patched<WORD>(block, 14, 0xF000),
        patched<WORD>(block, 14, 0xFFFD),
        patched<DWORD>(block, headerSize + 8, 1000),
        patched<DWORD>(block, headerSize + 26, 0x7000'0000),
    };
    for (const Bytes& bytes : damaged) {
        // Two bytes are enough to be recognised, so the refusal has to come from CreateImage.
        EXPECT_TRUE(ZtImage::IsImage(blockOf(bytes).get()));
        EXPECT_EQ(imageOf(bytes), nullptr) << &bytes - damaged;
    }
}

} // namespace
