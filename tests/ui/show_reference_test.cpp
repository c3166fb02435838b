// The reference buttons' action against a form that records what it is asked to do.
#include "ui/show_reference.h"

#include "support/memory_form.h"

#include <gtest/gtest.h>

#include <string>

namespace orvelle::ui {
namespace {

using catalogue::ReferenceEntry;
using catalogue::ReferenceTexts;

TEST(ReferenceTexts, ShowReferenceShowsOnePlainBoxAndWritesNothing) {
    for (const ReferenceEntry& entry : ReferenceTexts) {
        test::MemoryForm form;
        showReference(entry.key, form);
        ASSERT_EQ(form.messageBoxes.size(), 1u);
        const auto& box = form.messageBoxes[0];
        EXPECT_EQ(box.message, entry.body);
        EXPECT_EQ(box.style, 0);
        EXPECT_EQ(box.caption, std::string(entry.title));
        EXPECT_FALSE(box.hasOwner);
        EXPECT_TRUE(form.writes.empty());
    }
}

} // namespace
} // namespace orvelle::ui
