// Automation objects whose lives a test can watch.
#pragma once

#include <ztlib/ztcomobject.h>

#include <gtest/gtest.h>
#include <win/com.h>

/// Counts the objects that have one as a member.
struct Alive : win::Pinned {
    static inline int count = 0;
    Alive() { ++count; }
    ~Alive() { --count; }
};

/// The automation object of a document, which belongs to the test.
struct DocumentObject : ZtLib300::ZtDualObject {
    ZtCOMObject* getDocumentProxy() override { return nullptr; }
};

class AutomationTest : public testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(Alive::count, 0);
        EXPECT_EQ(document.m_dwRef, 0);
    }

    DocumentObject document;
};

inline win::ComPtr<IUnknown> referenceTo(ZtLib300::ZtCOMObject& object)
{
    return win::adopt(object.getInterface(IID_IUnknown, TRUE));
}
