#include <ztlib/ztpropertyset.h>

#include "storage/properties/propertybytes.h"

namespace ZtLib300 {
namespace {

/// Counted wide texts that can be held in memory but have no stored form.
enum : DWORD { MemoryOnlyText1 = VT_CLSID + 1, MemoryOnlyText2 };

/// How one element of a type lies in memory.
struct Layout {
    /// The bytes of a fixed element, or of one unit of a counted one.
    size_t unit;
    bool counted = false;
    /// A scalar is passed to Set as a plain terminated text.
    bool isText = false;
    /// Wide in memory, but in the ANSI code page in the stream.
    bool storedAsAnsi = false;
};

constexpr DWORD baseOf(DWORD type)
{
    return type & ~DWORD{VT_VECTOR};
}

std::optional<Layout> layoutOf(DWORD type)
{
    switch (baseOf(type)) {
    case VT_EMPTY:
    case VT_VARIANT:
        return Layout{0};
    case VT_I2:
    case VT_BOOL:
        return Layout{2};
    case VT_I4:
    case VT_R4:
        return Layout{4};
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_I8:
    case VT_FILETIME:
        return Layout{8};
    case VT_CLSID:
        return Layout{sizeof(CLSID)};
    case VT_BLOB:
    case VT_BLOB_OBJECT:
    case VT_CF:
        return Layout{.unit = 1, .counted = true};
    case MemoryOnlyText1:
    case MemoryOnlyText2:
        return Layout{.unit = 2, .counted = true};
    case VT_LPSTR:
        return Layout{.unit = 1, .counted = true, .isText = true};
    case VT_LPWSTR:
        return Layout{.unit = 2, .counted = true, .isText = true};
    case VT_BSTR:
    case VT_STREAM:
    case VT_STORAGE:
    case VT_STREAMED_OBJECT:
    case VT_STORED_OBJECT:
        return Layout{.unit = 2, .counted = true, .isText = true, .storedAsAnsi = true};
    default:
        return std::nullopt;
    }
}

enum class Direction { MemoryToMemory, MemoryToStream, StreamToMemory };

bool copyCountedElement(PropertyReader& from, PropertyWriter& to, const Layout& layout,
                        Direction direction)
{
    const bool widen = layout.storedAsAnsi && direction == Direction::StreamToMemory;
    const bool narrow = layout.storedAsAnsi && direction == Direction::MemoryToStream;
    DWORD count = 0;
    std::span<const BYTE> units;
    if (!from.get(count) || !from.getBytes(count * (widen ? 1 : layout.unit), units))
        return false;

    if (widen) {
        to.putCountedText<wchar_t>(fromAnsi(units));
    } else if (narrow) {
        to.putCountedText<char>(toAnsi({reinterpret_cast<const wchar_t*>(units.data()), count}));
    } else {
        to.put(count);
        to.putBytes(units);
    }
    return true;
}

bool copyValue(PropertyReader& from, PropertyWriter& to, DWORD type, Direction direction)
{
    const std::optional<Layout> layout = layoutOf(type);
    if (!layout || (direction != Direction::MemoryToMemory && baseOf(type) > VT_CLSID))
        return false;

    DWORD count = 1;
    if (type & VT_VECTOR) {
        if (!from.get(count))
            return false;
        to.put(count);
    }
    if (!layout->counted) {
        std::span<const BYTE> elements;
        if (!from.getBytes(count * layout->unit, elements))
            return false;
        to.putBytes(elements);
        return true;
    }
    while (count-- > 0) {
        if (!copyCountedElement(from, to, *layout, direction))
            return false;
    }
    return true;
}

std::span<const BYTE> bytesOf(const std::optional<std::string>& block)
{
    if (!block)
        return {};
    return {reinterpret_cast<const BYTE*>(block->data()), block->size()};
}

/// Ends every block with a wide terminator on an even offset, for texts stored without their own.
std::string finishBlock(PropertyWriter& block)
{
    block.putZeros(block.position() % 2 + sizeof(wchar_t));
    return std::move(block.bytes());
}

std::string makeBlock(const void* value, DWORD type, const Layout& layout)
{
    PropertyWriter block;
    if (!layout.isText || (type & VT_VECTOR)) {
        // The caller's value has no stated size: its own counts are all there is to go by.
        PropertyReader source({static_cast<const BYTE*>(value), MaxInt32u});
        if (!copyValue(source, block, type, Direction::MemoryToMemory))
            AfxThrowMemoryException();
    } else if (layout.unit == 1) {
        block.putCountedText<char>(static_cast<const char*>(value));
    } else {
        block.putCountedText<wchar_t>(static_cast<const wchar_t*>(value));
    }
    return finishBlock(block);
}

} // namespace

IMPLEMENT_DYNAMIC(ZtProperty, ZtObject)

ZtProperty::ZtProperty(DWORD id, const void* value, DWORD type) : m_id(id)
{
    Set(id, value, type);
}

int ZtProperty::Set(DWORD id, const void* value, DWORD type)
{
    const std::optional<Layout> layout = layoutOf(type);
    return layout && succeeds([&] {
               if (value && type != VT_EMPTY)
                   m_value = makeBlock(value, type, *layout);
               else
                   m_value.reset();
               m_id = id;
               m_type = type;
           });
}

void* ZtProperty::Get(DWORD* size)
{
    if (size)
        *size = 0;
    const std::optional<Layout> layout = layoutOf(m_type);
    if (!m_value || !layout || (m_type & VT_VECTOR))
        return nullptr;

    PropertyReader block(bytesOf(m_value));
    DWORD count = 1;
    if (layout->counted && !block.get(count))
        return nullptr;
    const bool keepsCount = m_type == VT_BLOB || m_type == VT_BLOB_OBJECT;
    char* const start = m_value->data() + (keepsCount ? 0 : block.position());

    std::span<const BYTE> units;
    if (!block.getBytes(count * layout->unit, units))
        return nullptr;
    if (size)
        *size = static_cast<DWORD>(units.size());
    return start;
}

int ZtProperty::WriteToStream(IStream* stream) const
{
    return writeProperties(stream, [&](PropertyWriter& writer) { return write(writer); });
}

int ZtProperty::ReadFromStream(IStream* stream)
{
    return readProperties(stream, [&](PropertyReader& reader) { return read(reader); });
}

bool ZtProperty::write(PropertyWriter& writer) const
{
    const size_t start = writer.position();
    writer.put(m_type);
    PropertyReader block(bytesOf(m_value));
    if (!copyValue(block, writer, m_type, Direction::MemoryToStream))
        return false;
    writer.putZeros((start - writer.position()) % sizeof(DWORD));
    return true;
}

bool ZtProperty::read(PropertyReader& reader)
{
    DWORD type = VT_EMPTY;
    PropertyWriter block;
    if (!reader.get(type) || !copyValue(reader, block, type, Direction::StreamToMemory))
        return false;

    if (type == VT_EMPTY)
        m_value.reset();
    else
        m_value = finishBlock(block);
    m_type = type;
    return true;
}

} // namespace ZtLib300
