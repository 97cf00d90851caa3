// Feeds mutated samples to one reader; scripts/fuzz is the way to run it.
//   fuzzer                                    lists the readers
//   fuzzer READER SEED FIRST COUNT SECONDS    stops after COUNT inputs or SECONDS; 0 sets no limit
#include "fuzz/readers.h"
#include "fuzz/watch.h"
#include "support/host.h"
#include "support/memory.h"
#include "support/process.h"
#include "support/sandbox.h"

#include <ztlib/ztxml.h>

#include <cstdio>

using namespace zttest;
using namespace zttest::fuzz;

namespace {

/// Walking the heap takes longer than most inputs do, so a longer run does it only this often.
constexpr uint32_t InputsPerHeapCheck = 100;

struct Plan {
    const Reader& reader;
    uint32_t seed;
    uint32_t first;
    uint32_t count;
    uint32_t seconds;
};

bool read(const Reader& reader, const Bytes& input, Watch& watch)
{
    try {
        return reader.read(input);
    } catch (CException* exception) {
        watch.fail(std::string("escaping ") + exception->GetRuntimeClass()->m_lpszClassName);
    } catch (const std::exception& exception) {
        watch.fail(std::string("escaping exception (") + exception.what() + ')');
    } catch (...) {
        watch.fail("escaping exception");
    }
}

/// Has a fresh process go through the last inputs one by one, to name the one that did the damage.
void traceHeapDamage(const Plan& plan, uint32_t done)
{
    std::wstring command =
        L"fuzzer.exe " + std::wstring(plan.reader.name.begin(), plan.reader.name.end());
    const uint32_t start = done - std::min(done, InputsPerHeapCheck);
    for (const uint32_t argument : {plan.seed, plan.first + start, done - start, 0u})
        command += L' ' + std::to_wstring(argument);
    std::fputs(runProgram(command).output.c_str(), stdout);
}

void run(const Plan& plan, const Samples& samples)
{
    const Reader& reader = plan.reader;
    const bool isShort = plan.count != 0 && plan.count <= InputsPerHeapCheck;
    const ULONGLONG startTime = ::GetTickCount64();
    const auto elapsed = [&] { return (::GetTickCount64() - startTime) / 1000.0; };
    Watch watch(reader.name, plan.seed);
    const AllocationCounter allocations;

    uint32_t done = 0, accepted = 0;
    for (bool last = false; !last;) {
        const Bytes input = mutate(samples, plan.seed, plan.first + done);
        watch.begin(plan.first + done, input);
        accepted += read(reader, input, watch);
        last = ++done == plan.count || (plan.seconds != 0 && elapsed() >= plan.seconds);

        if (allocations.largest() > reader.largestAllocation)
            watch.fail("allocation of " + std::to_string(allocations.largest()) + " bytes");
        if ((isShort || last || done % InputsPerHeapCheck == 0) && !heapIsValid()) {
            if (!isShort) {
                watch.removeTrail();
                traceHeapDamage(plan, done);
            }
            watch.fail(isShort ? "heap damage" : "heap damage by this or an earlier input");
        }
    }
    std::printf("%-18s %8u inputs %8u accepted %7.1f s %6d KB still held\n", reader.name.data(),
                done, accepted, elapsed(), static_cast<int>(allocations.liveBytes() / 1024));
}

/// A sample that is refused would leave most of its reader untried.
bool acceptsAll(const Reader& reader, const Samples& samples)
{
    for (size_t index = 0; index < samples.size(); ++index) {
        if (!reader.read(samples[index].bytes)) {
            std::printf("Reader %s refuses its sample %d.\n", reader.name.data(), int(index));
            return false;
        }
    }
    return !samples.empty();
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto readers = allReaders();
    const auto reader =
        argc == 6 ? std::ranges::find(readers, argv[1], &Reader::name) : readers.end();
    if (reader == readers.end()) {
        if (argc > 1)
            std::puts("The readers are:");
        for (const Reader& known : readers)
            std::puts(known.name.data());
        return argc > 1 ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    const Sandbox sandbox;
    const TestHost host;
    ::OleInitialize(nullptr);
    ZtLib300::ZtDom::Init();
    const Samples samples = reader->samples();
    if (!acceptsAll(*reader, samples))
        return EXIT_FAILURE;
    const auto number = [&](int index) -> uint32_t { return std::stoul(argv[index]); };
    run({*reader, number(2), number(3), number(4), number(5)}, samples);
}
