/*
 * Runs a table of archive entry names through EntryTarget with the folder "out" and checks for
 * either the joined path or a refusal.
 */
#include "platform/archive/entry_path.h"

#include <gtest/gtest.h>

namespace geo {
namespace {

TEST(EntryTargetTest, JoinsNamesThatStayInsideAndRefusesTheRest) {
  struct Case {
    const char* name;
    const char* target;  // null: refused
  };
  for (const Case& c : {
           // Empty and "." steps drop out and backslashes split steps like slashes. A ".." step is
           // refused even where the path would not leave the folder, as in "a/..", and so is a
           // name with no steps left, such as "./".
           Case{"a.txt", "out/a.txt"},
           Case{"docs/deep/c.txt", "out/docs/deep/c.txt"},
           Case{"docs/", "out/docs"},
           Case{"./docs//b.txt", "out/docs/b.txt"},
           Case{"win\\dir\\e.txt", "out/win/dir/e.txt"},
           Case{"..a/b..", "out/..a/b.."},  // dots inside a step are a name
           Case{"../x", nullptr},
           Case{"a/../../x", nullptr},
           Case{"a/..", nullptr},
           Case{"..\\x", nullptr},
           Case{"/etc/passwd", nullptr},
           Case{"\\server\\x", nullptr},
           Case{"C:/x", nullptr},
           Case{"", nullptr},
           Case{"./", nullptr},
       }) {
    SCOPED_TRACE(c.name);
    Result<std::string> target = EntryTarget("out", c.name);
    if (c.target) {
      ASSERT_TRUE(target) << target.error();
      EXPECT_EQ(*target, c.target);
    } else {
      EXPECT_FALSE(target) << *target;
    }
  }
  EXPECT_EQ(*EntryTarget("out/", "a"), "out/a");
}

}  // namespace
}  // namespace geo
