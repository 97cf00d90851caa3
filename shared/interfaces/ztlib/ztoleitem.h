// The OLE objects and pictures of a document. See docs/formats.md for their stored forms.
#pragma once

#include <ztlib/ztstring.h>

#include <afxole.h>

namespace ZtLib300 {

class ZtDIB;
class ZtDoc;
class ZtRecordArchive;

/// An embedded object, a link or a static picture in a ZtDoc. For the document's thread.
///
/// A host that keeps its items in the "Contents" stream derives a serialisable class. One that uses
/// records calls `store` for every item in each save, and `load` on a new item.
class ZTLIB_API ZtOleItem : public COleClientItem {
    DECLARE_DYNAMIC(ZtOleItem)

public:
    /// Adds the item, still empty, to the document, which owns it from then on.
    explicit ZtOleItem(ZtDoc* document = nullptr);

    // Each factory fills an empty item that belongs to a document; a failure leaves it empty.

    /// These make a static picture, and consume what they are given whatever happens.
    BOOL createFromDIB(HGLOBAL packedDib);
    BOOL createFromDIB(ZtDIB& dib);
    BOOL createFromWMF(HMETAFILE metafile);
    BOOL createFromEMF(HENHMETAFILE metafile);
    /// A static picture from anything that ZtImage reads; ZtRNotImplemented for other data. The
    /// block stays the caller's. The decoder's imagekit::Error is passed on.
    ZtReturn createFromImageData(HGLOBAL block);
    ZtReturn createFromImageFile(ZtString path);
    /// Loads the object from a copy of `storage`.
    BOOL createFromIStorage(IStorage* storage);

    /// The display name of a link's source. FALSE for any other item.
    Int16s getLinkSource(ZtString& source);
    /// `UpdateLink`, which also accepts a source whose class has changed.
    Int16s updateLink();

    /// Draws a DVASPECT, or for -1 the item's own, with halftone stretching. Throws nothing. A call
    /// from within the object's own drawing does nothing and answers TRUE.
    BOOL draw(CDC* dc, const RECT* bounds, int aspect = -1);
    /// To be called after the item has been converted to another class.
    void fixAfterConvert();

    /// Reads what `store` wrote, from the record that the caller has open, and adds to `bytesRead`.
    /// With `allowNativeImage` the record may name a native picture instead of an object, and is
    /// closed here. After a failure the item is empty.
    ZtReturn load(ZtRecordArchive& archive, DWORD& bytesRead, Int16s allowNativeImage);

    /// Does nothing for an object that is running already. A failure is reported to the user.
    BOOL DoVerb(LONG verb, CView* view, LPMSG message = nullptr) override;
    void OnDeactivateUI(BOOL undoable) override;
    /// Only in a ZtScrollView that allows it.
    BOOL CanActivate() override;
    /// Closes the item that was active in the same view.
    void OnActivate() override;

    /// Has the object let go of its storage, and releases that. Throws COleException*.
    virtual void handsOffStorage();
    /// Opens the item's storage in the document's again. Throws COleException*.
    virtual void handsOnStorage();
    /// Writes the item's numbers into the record that the caller has open, and saves the object
    /// into its sub-storage. The document's `CommitItems` ends the save.
    virtual ZtReturn store(ZtRecordArchive& archive);

protected:
    ZtReturn storeOleObject();
    ZtReturn loadOleObject();
    /// Makes a static picture, under a new item number, from the stream for the present one.
    ZtReturn loadNativeImage();

private:
    BOOL createFromMedium(CLIPFORMAT format, STGMEDIUM medium);
    HRESULT tryVerb(LONG verb, CView* view, LPMSG message);
    ZtDoc* owner() const;
    IStorage* documentStorage() const;
    CString storageName() const;
    HRESULT openItemStorage();
    HRESULT saveToNewStorage(IPersistStorage& object);
    HRESULT saveInPlace(IPersistStorage& object);

    Int16s m_isDrawing = FALSE;
};

} // namespace ZtLib300
