/*
 * Checks how a failed serialization surfaces and how a model notifies its dependants. Serialize
 * turns an error code returned by the virtual serialize into a thrown exception and throws nothing
 * on success. Each dependant forwards its notification to a function object, so a test can alter
 * the model's list of dependants from inside the call.
 */
#include <ztlib/ztdependents.h>

#include "support/archived.h"
#include "support/thrown.h"

#include <ztlib/ztcodes.h>

#include <functional>

using namespace ZtLib300;

namespace {

struct Dependant : ZtObject {
    void dependeeChanged(ZtObject* dependee, Int16u what, void* data) override
    {
        onChange(dependee, what, data);
    }

    // Must be set before the model reports a change, because calling an empty std::function
    // throws.
    std::function<void(ZtObject*, Int16u, void*)> onChange;
};

TEST(ZtObject, AFailedSerializeIsThrownEvenWhenNoErrorIsKept)
{
    struct Failing : ZtObject {
        ZtReturn serialize(ZtArchive&) override { return ZtRMemoryFull; }
    } failing;
    ZtObject plain;

    zttest::unarchive({}, [&](ZtArchive& archive) {
        EXPECT_EQ(zttest::thrownBy([&] { plain.Serialize(archive); }), "");
        EXPECT_EQ(zttest::thrownBy([&] { failing.Serialize(archive); }), "CMemoryException");
    });
}

TEST(Dependants, AreToldNewestFirstWhileTheyLeave)
{
    ZtObjectWithDependencies model;
    Dependant dependants[4];
    std::string told;
    for (int n = 0; n < 4; ++n) {
        model.addDependent(&dependants[n]);
        dependants[n].onChange = [&, n](ZtObject* dependee, Int16u what, void* data) {
            EXPECT_EQ(std::tuple(dependee, what, data), std::tuple(&model, 0xFFFF, nullptr));
            told += std::to_string(n);
            // Dependant 3 removes 2 before its turn and then itself, 1 stays and 0 leaves, so the
            // first round gives "310" and the second adds only "1".
            if (n == 3)
                model.removeDependent(&dependants[2]);
            if (n != 1)
                model.removeDependent(&dependants[n]);
        };
    }

    model.changed();
    EXPECT_EQ(told, "310");
    model.changed();
    EXPECT_EQ(told, "3101");
    model.removeDependent(&dependants[1]);
}

} // namespace
