#pragma once

#include "graphics/printers.h"
#include "support/host.h"
#include "support/surface.h"

#include <ztlib/ztfontmanager.h>

#include <gtest/gtest.h>

namespace zttest {

/// A document's printer at 600 dots per inch, its fonts, and a surface to show its page on.
class PageTest : public testing::Test {
protected:
    static constexpr TwipRect anywhere{0, 0, 30'000, 30'000};

    ZtLib300::LogicalFont* font(long size, const wchar_t* face = L"Liberation Sans")
    {
        return fonts.findFont(face, ZtLib300::swiss, ZtLib300::variablePitch, size, FALSE, FALSE,
                              FALSE, FW_NORMAL);
    }

    /// A port on the surface that measures on the printer.
    std::unique_ptr<ZtLib300::ZtPort> view(WORD percent, ZtLib300::LogicalFont* selected,
                                           WORD rotation = 0)
    {
        auto port = std::make_unique<ZtLib300::ZtPort>(surface, percent, 100);
        port->setAttributePort(printer->getICPort());
        port->setBkMode(TRANSPARENT);
        EXPECT_TRUE(port->selectFont(selected, rotation));
        return port;
    }

    BareHost host;
    TestPrinter installed;
    OwnedPrinter printer = open(installed);
    ZtLib300::FontManager fonts{printer.get()};
    Surface surface{900, 500};
};

} // namespace zttest
