#include "errorsupport.h"
#include "support/memory.h"
#include "support/rendezvous.h"

#include <win/com.h>
#include <ztlib/ztresult.h>

#include <thread>

using namespace ZtLib300;
using namespace zttest;

namespace {

TEST_F(Errors, StoringPushesOnTheChainOfThePreviousCode)
{
    EXPECT_EQ(ZT_ERROR(100), 100U);
    EXPECT_EQ(ZT_ERROR_OVER(200, 100), 200U);
    EXPECT_EQ(GetZtErrorChain().getErrorInfo()->getLineNum(), __LINE__ - 1U);
    EXPECT_TRUE(GetZtErrorChain().getErrorInfo()->getFileName().endsWith(L"chain_test.cpp", TRUE));

    ZtRStoreError(400, 300, nullptr);
    EXPECT_EQ(codesOf(GetZtErrorChain()), (Codes{400, 300, 200, 100}));
    EXPECT_EQ(GetZtErrorChain().getFirstCode(), 100U);

    ZtRStoreError(500, ZtErrorChain::BadSchema, nullptr);
    EXPECT_EQ(codesOf(GetZtErrorChain()), (Codes{500, AEBadSchema}));
    ZT_ERROR(600);
    EXPECT_EQ(codesOf(GetZtErrorChain()), Codes{600});
    EXPECT_EQ(ZT_ERROR_OVER(ZtRNoError, 600), ZtRNoError);
    EXPECT_EQ(codesOf(GetZtErrorChain()), Codes{});
}

TEST_F(Errors, ChainsAreEqualWhenTheyShareACode)
{
    const ZtErrorChain chain = chainOf({1, 2, ZtRMemoryFull});
    EXPECT_TRUE(chain == 2);
    EXPECT_TRUE(chain != 3);
    EXPECT_TRUE(chain != ZtRNoError);
    EXPECT_TRUE(chain == ZtErrorChain::MemoryFull);
    EXPECT_TRUE(chain == *chainOf({7, 2}).getErrorInfo());
    EXPECT_TRUE(chain != chainOf({7, 8}));
    EXPECT_TRUE(chain != ZtErrorChain::NoError);
    EXPECT_TRUE(ZtErrorChain() == ZtErrorChain::NoError);
    EXPECT_TRUE(ZtErrorChain() == ZtRNoError);
}

TEST_F(Errors, LinksLiveExactlyAsLongAsAChainReachesThem)
{
    const AllocationCounter counter;
    {
        ZtErrorChain tail = chainOf({2, 1});
        const ZtErrorChain chain = ZtErrorInfo::NewErrorInfo(3, tail, L"argument");
        tail = ZtErrorChain::NoError;
        EXPECT_EQ(codesOf(chain), (Codes{3, 2, 1}));

        // Far longer than a recursive release could take.
        chainOf(Codes(100'000, 9));
    }
    EXPECT_EQ(counter.liveBytes(), 0);
}

TEST_F(Errors, ADeepCopySharesNoLink)
{
    ZtErrorChain chain = new ZtOleErrorInfo(E_ABORT);
    chain.getErrorInfo()->setPrev(ZtErrorChain(ZtErrorChain::UserCancelled).getErrorInfo());
    chain = ZtErrorInfo::NewErrorInfo(5, 77, "file.cpp", chain, L"argument");

    const std::unique_ptr<ZtErrorChain> copy(chain.deepCopy());
    ASSERT_EQ(codesOf(*copy), (Codes{5, ZtROleError, ZtRUserCancelled}));
    const ZtErrorInfo* link = chain.getErrorInfo();
    for (const ZtErrorInfo* clone = copy->getErrorInfo(); clone; clone = clone->getPrev()) {
        EXPECT_NE(clone, link);
        EXPECT_EQ(clone->getLineNum(), link->getLineNum());
        EXPECT_STREQ(clone->getFileName(), link->getFileName());
        EXPECT_STREQ(clone->getCurrentErrorString(), link->getCurrentErrorString());
        link = link->getPrev();
    }
    EXPECT_EQ(ZtOleErrorInfo::FindOleErrorInfo(*copy)->getScode(), E_ABORT);
}

TEST_F(Errors, WithoutMemoryTheCodeStillComesBackAndNoChainIsHarmed)
{
    const ZtErrorChain chain = chainOf({3, 2, 1});
    {
        const auto failing = FailingAllocation::after(0);
        EXPECT_EQ(ZT_ERROR(100), 100U);
    }
    EXPECT_EQ(GetZtErrorChain().getCode(), ZtRMemoryFull);

    for (size_t granted = 0;; ++granted) {
        const auto failing = FailingAllocation::after(granted);
        const bool copied = succeeds([&] { delete chain.deepCopy(); });
        EXPECT_NE(copied, failing.happened());
        if (copied)
            break;
    }
    EXPECT_EQ(codesOf(chain), (Codes{3, 2, 1}));
    EXPECT_EQ(codesOf(ZtErrorChain::MemoryFull), Codes{ZtRMemoryFull});
}

TEST_F(Errors, TheOldestLinkWithAMessageExplainsTheChain)
{
    ZtString text;
    EXPECT_EQ(chainOf({FEDiskFull, 2, FEFileNotFound, 1}).findErrorCode(text), FEFileNotFound);
    EXPECT_STREQ(text, L"The file could not be found.");
    EXPECT_EQ(chainOf({2, 1}).findErrorCode(text), 1U);
    EXPECT_STREQ(text, L"");
}

TEST_F(Errors, ComErrorsCarryTheDescriptionOfTheErrorObject)
{
    const auto argumentAfter = [](const wchar_t* argument) {
        win::ComPtr<ICreateErrorInfo> created;
        win::ComPtr<IErrorInfo> error;
        wchar_t description[] = L"No table";
        CreateErrorInfo(created.GetAddressOf());
        created->SetDescription(description);
        created.As(&error);
        SetErrorInfo(0, error.Get());

        EXPECT_EQ(GetCOMError(100, ZtRNoError, argument), 100U);
        return GetZtErrorChain().getErrorInfo()->getCurrentErrorString();
    };
    EXPECT_STREQ(argumentAfter(L"Query"), L"Query :No table");
    EXPECT_STREQ(argumentAfter(L""), L"No table");
}

TEST_F(Errors, ThreadsNeverSeeEachOthersErrors)
{
    constexpr ZtReturn threadCount = 4;
    m_host.becomeThreadSafe();
    ZT_ERROR(99);

    Barrier allStored(threadCount);
    std::vector<std::jthread> threads;
    for (ZtReturn code = 1; code <= threadCount; ++code) {
        threads.emplace_back([&, code] {
            const ScopedThreadState state;
            EXPECT_EQ(codesOf(GetZtErrorChain()), Codes{});
            for (int i = 0; i < 2000; ++i)
                ZtRStoreError(code, ZtErrorChain::UserCancelled, nullptr);
            allStored.arrive_and_wait();
            EXPECT_EQ(codesOf(GetZtErrorChain()), (Codes{code, ZtRUserCancelled}));
        });
    }
    threads.clear();
    EXPECT_EQ(codesOf(GetZtErrorChain()), Codes{99});
}

TEST(Assertions, ReachTheHookOnlyWhileItIsInstalled)
{
    static std::vector<std::string> failed;
    ZtSetAssertionHook([](const char*, int, const char* check) { failed.emplace_back(check); });
    ZT_ASSERT(failed.size() == 0);
    ZT_ASSERT(failed.size() == 5);
    ZtSetAssertionHook(nullptr);
    ZtAssertFailed(__FILE__, __LINE__, "late");
    EXPECT_EQ(failed, std::vector<std::string>{"failed.size() == 5"});
}

} // namespace
