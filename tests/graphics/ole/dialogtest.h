#pragma once

#include "container.h"

#include "fixtures/ole/oledialogs.h"
#include "support/modal.h"

/// For the program that runs with the stand-in for the system's OLE dialogs.
class OleDialogTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ASSERT_NE(dialogs, nullptr);
        *dialogs = {};
    }

    OleDialogs* const dialogs = oleDialogs();
};
