#include "fuzz/mutator.h"

#include <random>

namespace zttest::fuzz {
namespace {

constexpr uint32_t EdgeValues[] = {0,           1,           2,           0x7F,        0x80,
                                   0xFF,        0x100,       0x7FFF,      0x8000,      0xFFFE,
                                   0xFFFF,      0x1'0000,    0x100'0000,  0x3FFF'FFFF, 0x4000'0000,
                                   0x7FFF'FFFF, 0x8000'0000, 0xFFFF'FFF0, 0xFFFF'FFFF};
constexpr size_t MostFaults = 4;
constexpr size_t LongestPiece = 32;
constexpr size_t MostRepeats = 64;

class Mutator {
public:
    Mutator(const Samples& samples, uint64_t seed)
        : m_random(seed), m_samples(samples), m_sample(pick(samples)), m_bytes(m_sample.bytes)
    {
    }

    Bytes run()
    {
        using Fault = void (Mutator::*)();
        static constexpr Fault inPlace[] = {&Mutator::flipBit,        &Mutator::replaceByte,
                                            &Mutator::nudgeByte,      &Mutator::writeEdgeValue,
                                            &Mutator::writeEdgeValue, &Mutator::overwritePiece};
        static constexpr Fault shifting[] = {&Mutator::erasePiece, &Mutator::insertPiece,
                                             &Mutator::repeatPiece};

        for (size_t faults = 1 + below(MostFaults); faults > 0 && !m_bytes.empty(); --faults)
            (this->*(m_sample.spared.empty() && oneIn(4) ? pick(shifting) : pick(inPlace)))();
        for (const auto& [start, length] : m_sample.spared)
            std::copy_n(m_sample.bytes.begin() + start, length, m_bytes.begin() + start);
        if (oneIn(16))
            m_bytes.resize(cutOutside(below(m_bytes.size() + 1)));
        return m_bytes;
    }

private:
    /// The standard distributions differ from one library to the next; the engines do not.
    size_t below(size_t limit) { return m_random() % limit; }
    bool oneIn(size_t chances) { return below(chances) == 0; }

    template <class Choices>
    auto pick(const Choices& choices) -> decltype(choices[0])
    {
        return choices[below(std::size(choices))];
    }

    /// A cut inside a spared range would damage it as surely as a changed byte, so it moves to
    /// the start of that range.
    size_t cutOutside(size_t length) const
    {
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& [start, rangeLength] : m_sample.spared) {
                if (length > start && length - start < rangeLength) {
                    length = start;
                    moved = true;
                }
            }
        }
        return length;
    }

    size_t place()
    {
        for (;;) {
            const size_t offset = below(m_bytes.size());
            if (std::ranges::none_of(m_sample.spared, [&](const Range& range) {
                    return offset - range.start < range.length;
                }))
                return offset;
        }
    }

    Bytes pieceAt(const Bytes& source, size_t start)
    {
        const size_t length = 1 + below(std::min(LongestPiece, source.size() - start));
        return {source.begin() + start, source.begin() + start + length};
    }

    Bytes foreignPiece()
    {
        const Bytes& source = pick(m_samples).bytes;
        return pieceAt(source, below(source.size()));
    }

    void overwrite(const Bytes& piece)
    {
        const size_t start = place();
        std::copy_n(piece.begin(), std::min(piece.size(), m_bytes.size() - start),
                    m_bytes.begin() + start);
    }

    void flipBit() { m_bytes[place()] ^= 1 << below(CHAR_BIT); }
    void replaceByte() { m_bytes[place()] = static_cast<BYTE>(m_random()); }
    void nudgeByte() { m_bytes[place()] += static_cast<BYTE>(below(9) - 4); }
    void overwritePiece() { overwrite(foreignPiece()); }

    /// As a field of 1, 2 or 4 bytes, in either byte order.
    void writeEdgeValue()
    {
        const auto* const value = reinterpret_cast<const BYTE*>(&pick(EdgeValues));
        Bytes field(value, value + (1 << below(3)));
        if (oneIn(2))
            std::ranges::reverse(field);
        overwrite(field);
    }

    void erasePiece()
    {
        const size_t start = place();
        const size_t length = pieceAt(m_bytes, start).size();
        m_bytes.erase(m_bytes.begin() + start, m_bytes.begin() + start + length);
    }

    void insertPiece()
    {
        const Bytes piece = foreignPiece();
        m_bytes.insert(m_bytes.begin() + place(), piece.begin(), piece.end());
    }

    void repeatPiece()
    {
        const size_t start = place();
        const Bytes piece = pieceAt(m_bytes, start);
        for (size_t repeats = 1 + below(MostRepeats); repeats > 0; --repeats)
            m_bytes.insert(m_bytes.begin() + start, piece.begin(), piece.end());
    }

    std::mt19937_64 m_random;
    const Samples& m_samples;
    const Sample& m_sample;
    Bytes m_bytes;
};

} // namespace

Bytes mutate(const Samples& samples, uint32_t seed, uint32_t number)
{
    return Mutator(samples, uint64_t{seed} << 32 | number).run();
}

} // namespace zttest::fuzz
