#include "fuzz/readers.h"

#include <cstring>
#include <set>

namespace zttest::fuzz {
namespace {

DWORD dwordAt(const Bytes& bytes, size_t offset)
{
    DWORD value = 0;
    std::memcpy(&value, &bytes.at(offset), sizeof value);
    return value;
}

} // namespace

Samples sampleFiles(std::string_view extension)
{
    const std::set<std::filesystem::path> paths(
        std::filesystem::directory_iterator(programFolder() / "fuzz-samples"), {});
    Samples samples;
    for (const auto& path : paths) {
        if (path.extension() == extension)
            samples.emplace_back(readFile(path));
    }
    return samples;
}

Samples hexSamples(std::initializer_list<std::string> spellings)
{
    Samples samples;
    for (const std::string& digits : spellings)
        samples.emplace_back(fromHex(digits));
    return samples;
}

Samples textSamples(std::initializer_list<std::string_view> texts)
{
    Samples samples;
    for (const std::string_view text : texts)
        samples.emplace_back(Bytes(text.begin(), text.end()));
    return samples;
}

Sample compoundFileSample(Bytes file)
{
    constexpr size_t sectorSize = 512;
    constexpr size_t directoryField = 48, smallTableField = 60, tableField = 76;
    constexpr DWORD endOfChain = 0xFFFF'FFFE;
    const auto startOf = [](DWORD sector) { return (sector + 1) * sectorSize; };

    // A sample is small enough for one sector of allocation table.
    const size_t table = startOf(dwordAt(file, tableField));
    std::vector<Range> spared = {{0, sectorSize}, {table, sectorSize}};
    for (const size_t field : {directoryField, smallTableField}) {
        for (DWORD sector = dwordAt(file, field); sector != endOfChain;
             sector = dwordAt(file, table + sector * sizeof sector))
            spared.push_back({startOf(sector), sectorSize});
    }
    return {std::move(file), spared};
}

Sample emfSample(Bytes emf)
{
    std::vector<Range> spared;
    const auto sizeAt = [&](size_t record) { return dwordAt(emf, record + offsetof(EMR, nSize)); };
    for (size_t record = sizeAt(0); record < emf.size(); record += sizeAt(record)) {
        spared.push_back({record, sizeof(EMR::iType)});
        spared.push_back({record + sizeof(EMR), sizeAt(record) - sizeof(EMR)});
    }
    return {std::move(emf), spared};
}

Sample wmfSample(Bytes prefix, const Bytes& wmf)
{
    std::vector<Range> spared;
    for (size_t record = sizeof(METAHEADER); record < wmf.size();) {
        const size_t size = dwordAt(wmf, record) * sizeof(WORD);
        spared.push_back({prefix.size() + record + sizeof(DWORD), size - sizeof(DWORD)});
        record += size;
    }
    prefix.insert(prefix.end(), wmf.begin(), wmf.end());
    return {std::move(prefix), spared};
}

} // namespace zttest::fuzz
