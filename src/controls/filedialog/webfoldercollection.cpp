#include <ztlib/ztwebfolders.h>

#include <kelvane/kelvane.h>
#include <ztlib/ztresult.h>
#include <ztlib/ztwinutil.h>

#include <algorithm>
#include <optional>

namespace ZtLib300 {
namespace {

constexpr WORD LargeIconSize = 32;
constexpr WORD SmallIconSize = 16;

std::optional<ZtString> nameOf(IShellFolder& folder, const ITEMIDLIST* item, SHGDNF kind)
{
    STRRET name{};
    if (FAILED(folder.GetDisplayNameOf(item, kind, &name)))
        return std::nullopt;

    switch (name.uType) {
    case STRRET_WSTR:
        return ZtString(win::UniqueCoTaskMem<wchar_t>(name.pOleStr).get());
    case STRRET_OFFSET:
        return ZtString(reinterpret_cast<const char*>(item) + name.uOffset);
    case STRRET_CSTR:
        return ZtString(name.cStr);
    default:
        return ZtString();
    }
}

template <class Interface>
win::ComPtr<Interface> objectOf(IShellFolder& folder, const ITEMIDLIST* item, REFIID iid)
{
    win::ComPtr<Interface> object;
    if (FAILED(folder.GetUIObjectOf(nullptr, 1, &item, iid, nullptr,
                                    reinterpret_cast<void**>(object.GetAddressOf()))))
        return nullptr;
    return object;
}

ZtString infoTipOf(IShellFolder& folder, const ITEMIDLIST* item)
{
    const auto info = objectOf<IQueryInfo>(folder, item, IID_IQueryInfo);
    win::UniqueCoTaskMem<wchar_t> tip;
    if (!info || FAILED(info->GetInfoTip(0, tip.put())))
        return {};
    return tip.get();
}

win::UniqueIcon smallIconOf(IShellFolder& folder, const ITEMIDLIST* item)
{
    const auto extractor = objectOf<IExtractIconW>(folder, item, IID_IExtractIconW);
    wchar_t file[MAX_PATH] = {};
    int index = 0;
    UINT flags = 0;
    win::UniqueIcon largeIcon;
    win::UniqueIcon smallIcon;
    if (extractor && SUCCEEDED(extractor->GetIconLocation(0, file, MAX_PATH, &index, &flags)))
        extractor->Extract(file, index, largeIcon.put(), smallIcon.put(),
                           MAKELONG(LargeIconSize, SmallIconSize));
    return smallIcon;
}

} // namespace

CWebFolderCollection::CWebFolderCollection(ITEMIDLIST* itemId, IShellFolder* folder)
    : CWebFolderCollection(itemId, folder, nullptr, {}, {}, nullptr)
{
}

CWebFolderCollection::CWebFolderCollection(ITEMIDLIST* itemId, IShellFolder* folder,
                                           CWebFolderCollection* parent, ZtString displayName,
                                           ZtString address, HICON smallIcon)
    : m_itemId(itemId), m_folder(folder), m_parent(parent), m_displayName(std::move(displayName)),
      m_address(std::move(address)), m_smallIcon(smallIcon)
{
    ZT_ASSERT(itemId != nullptr);
}

HRESULT CWebFolderCollection::EnumerateChildren()
{
    if (!m_folder)
        return E_FAIL;
    win::ComPtr<IEnumIDList> items;
    HRESULT status =
        m_folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, items.GetAddressOf());
    if (FAILED(status))
        return status;

    // A list may be showing one of the old children, so they stay until nothing can fail any more.
    std::vector<std::unique_ptr<CWebFolderCollection>> children;
    for (bool isFirst = true; items; isFirst = false) {
        win::UniqueCoTaskMem<ITEMIDLIST> item;
        ULONG fetched = 0;
        status = items->Next(1, item.put(), &fetched);
        // E_FAIL is how an empty web folder answers.
        if (isFirst && FAILED(status) && status != E_FAIL)
            return status;
        if (status != S_OK || fetched == 0)
            break;
        if (auto child = makeChild(std::move(item)))
            children.push_back(std::move(child));
    }
    m_children = std::move(children);
    return S_OK;
}

std::unique_ptr<CWebFolderCollection>
CWebFolderCollection::makeChild(win::UniqueCoTaskMem<ITEMIDLIST> itemId)
{
    IShellFolder& folder = *m_folder.Get();
    const std::optional<ZtString> name = nameOf(folder, itemId.get(), SHGDN_INFOLDER);
    std::optional<ZtString> address = nameOf(folder, itemId.get(), SHGDN_FORPARSING);
    if (!name || !address)
        return nullptr;
    // A shortcut to a server parses as a local path, and tells its target only in its tip.
    if (!IsURLPathName(*address))
        address = infoTipOf(folder, itemId.get());
    if (!IsURLPathName(*address))
        return nullptr;

    win::ComPtr<IShellFolder> ownFolder;
    folder.BindToObject(itemId.get(), nullptr, IID_PPV_ARGS(ownFolder.GetAddressOf()));
    win::UniqueIcon icon = smallIconOf(folder, itemId.get());
    return std::make_unique<CWebFolderCollection>(itemId.release(), ownFolder.Get(), this, *name,
                                                  *address, icon.release());
}

CWebFolderCollection* CWebFolderCollection::GetChild(int index) const
{
    if (index < 0 || index >= GetChildCount())
        AfxThrowInvalidArgException();
    return m_children[index].get();
}

int CWebFolderCollection::FindChild(ZtString name) const
{
    const auto found = std::ranges::find_if(m_children, [&](const auto& child) {
        return child->m_displayName.CompareNoCase(name, GetProductLocale()) == 0;
    });
    return found != m_children.end() ? static_cast<int>(found - m_children.begin()) : -1;
}

} // namespace ZtLib300
