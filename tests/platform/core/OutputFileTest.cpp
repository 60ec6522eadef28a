// A file written on request: a line rewritten in place leaves exactly its new
// bytes, and after the first failure nothing more passes for written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/OutputFile.h"
#include "tests/platform/prefs/TempDir.h"

namespace {
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

// Shorter or longer, what replaces the end of the file is the whole end.
TEST(OutputFileTest, ReplacingTheEndLeavesExactlyTheNewBytes) {
    TempDir dir;
    OutputFile file;
    ASSERT_TRUE(file.Open(dir.File("out.txt"))) << file.error();
    ASSERT_TRUE(file.Write("one\nframes 12\n"));
    ASSERT_TRUE(file.ReplaceFrom(4, "frames 9\n"));
    EXPECT_EQ(ReadAll(dir.File("out.txt")), "one\nframes 9\n");
    ASSERT_TRUE(file.ReplaceFrom(4, "frames 100\n"));
    ASSERT_TRUE(file.Write("two\n"));
    EXPECT_TRUE(file.Close()) << file.error();
    EXPECT_EQ(ReadAll(dir.File("out.txt")), "one\nframes 100\ntwo\n");
}

// Opening the same path again starts it empty; a pipe put where the file was
// is refused, not waited on.
TEST(OutputFileTest, AFileIsStartedEmptyAndAPipeIsRefused) {
    TempDir dir;
    const std::string path = dir.File("out.txt");
    std::ofstream(path) << "an older dump, much longer than the new one\n";
    std::string error;
    EXPECT_TRUE(WriteOutputFile(path, "new\n", error)) << error;
    EXPECT_EQ(ReadAll(path), "new\n");
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(WriteOutputFile(dir.File("pipe"), "new\n", error));
    EXPECT_EQ(error, dir.File("pipe") + ": it must be a file (not a pipe, a device or a terminal)");
    OutputFile refused;
    EXPECT_FALSE(refused.Open(dir.File("pipe")));
    EXPECT_FALSE(refused.Write("more")) << "nothing passes for written after a failure";
    EXPECT_FALSE(refused.Close());
    EXPECT_EQ(refused.error(), error) << "the first failure is the one told";
}
