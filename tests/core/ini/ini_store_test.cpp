// The INI store: the file's shape as written, lenient reading, and saves that
// never leave a damaged file behind.
#include "shell/core/ini_store.h"

#include "tests/core/remove_tree.h"
#include "tests/line_ends.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder under the temp directory, named after the process id and the test
// name so parallel or repeated runs cannot collide. The folder is removed both before and after
// the test.
class IniStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path()
              / ("ini_store_test_" + std::to_string(::getpid()) + "_"
                 + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        RemoveTree(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { RemoveTree(dir); }
    static void Write(const fs::path& p, const std::string& text)
    {
        std::ofstream f(p, std::ios::binary);
        f << text;
    }
    // Line ends are normalized, so expected texts can use a plain newline on every platform.
    static std::string Read(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return PlainLineEnds(s.str());
    }
    // Only the target file may remain: no temporary file left beside it.
    std::size_t FilesInDir() const
    {
        std::size_t n = 0;
        // Only the number of entries matters; the entry itself is unused.
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
            ++n;
        return n;
    }
    fs::path dir;
};

TEST_F(IniStoreTest, WritesKeysInOrderWithoutBlanksAndEmptyValuesAsKeyEquals)
{
    IniStore s;
    s.Set("Configuration", "b", "2");
    s.Set("Configuration", "a", "");
    s.Set("Configuration", "c", " x;y=z ");
    // Section and key names match without regard to case: this replaces b in its first position,
    // and the file keeps the first spellings. An empty value is written as a=, and blanks,
    // semicolons and equals signs inside a value are written as they are.
    s.Set("configuration", "B", "3"); // same key, other case: replaced in place
    const fs::path p = dir / "out.ini";
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    EXPECT_EQ(Read(p), "[Configuration]\nb=3\na=\nc= x;y=z \n");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(IniStoreTest, NamesIgnoreCaseValuesStayExact)
{
    const fs::path p = dir / "in.ini";
    // Names written in other cases must still be found, while the value Window must come back with
    // its case unchanged.
    Write(p, "[CONFIGURATION]\nModeOutputE=Window\nempty=\n");
    IniStore s;
    ASSERT_TRUE(s.Load(p.string()));
    EXPECT_TRUE(s.HasSection("configuration"));
    EXPECT_TRUE(s.HasKey("Configuration", "modeoutpute"));
    EXPECT_EQ(s.Get("configuration", "MODEOUTPUTE"), "Window");
    EXPECT_TRUE(s.HasKey("Configuration", "empty"));
    // A key that is present but empty returns the empty value, not the default; only a missing key
    // yields the default.
    EXPECT_EQ(s.Get("Configuration", "empty", "def"), "");
    EXPECT_FALSE(s.HasKey("Configuration", "missing"));
    EXPECT_EQ(s.Get("Configuration", "missing", "def"), "def");
    EXPECT_FALSE(s.HasSection("Other"));
}

TEST_F(IniStoreTest, ValuesKeepTheirBlanksNamesDoNot)
{
    const fs::path p = dir / "blanks.ini";
    // The input starts with a UTF-8 byte order mark and uses CRLF. On load the mark is dropped and
    // blanks around section and key names are trimmed, but blanks in values are kept; the save
    // writes no mark and keeps the comment line.
    Write(p, "\xEF\xBB\xBF; written by hand\r\n[ S ]\r\n  Unit = bar \r\nTight=bar\r\n");
    IniStore s;
    ASSERT_TRUE(s.Load(p.string()));
    EXPECT_EQ(s.Get("S", "unit"), " bar ");
    EXPECT_EQ(s.Get("S", "tight"), "bar");
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    EXPECT_EQ(Read(p), "; written by hand\n[S]\nUnit= bar \nTight=bar\n");
}

TEST_F(IniStoreTest, DuplicateKeyLastWinsAtFirstPositionAndLinesWithoutEqualsAreSkipped)
{
    const fs::path p = dir / "dup.ini";
    // The later K replaces the value of k but stays at k's position and spelling, and the line
    // without an equals sign is dropped when saving.
    Write(p, "[S]\nk=1\nno equals here\nj=x\nK=2\n");
    IniStore s;
    ASSERT_TRUE(s.Load(p.string()));
    EXPECT_EQ(s.Get("S", "k"), "2");
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    EXPECT_EQ(Read(p), "[S]\nk=2\nj=x\n");
}

TEST_F(IniStoreTest, KeepsOtherSectionsAndKeysOfALoadedFile)
{
    const fs::path p = dir / "keep.ini";
    // Foreign sections and keys and the blank line between sections survive a load and a save. An
    // updated key keeps its stored spelling Delay, and a new key goes to the end of its section.
    Write(p, "[Other]\nx=1\n\n[Configuration]\nforeign=y\nDelay=5\n");
    IniStore s;
    ASSERT_TRUE(s.Load(p.string()));
    s.Set("Configuration", "delay", "7");
    s.Set("Configuration", "new", "n");
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    EXPECT_EQ(Read(p), "[Other]\nx=1\n\n[Configuration]\nforeign=y\nDelay=7\nnew=n\n");
}

TEST_F(IniStoreTest, RefusesFilesThatAreNotOurs)
{
    struct Case {
        const char* name;
        std::string content;
    };
    // The binary case is given an explicit length of 11 so that the embedded NUL stays in the
    // string. The huge case is over 20 MiB of text.
    const Case cases[] = {
        {"binary", std::string("[S]\nk=1\n\0\x01\x02", 11)},
        {"huge", "[S]\nk=1\n" + std::string(20u * 1024 * 1024, 'x')},
    };
    for (const auto& c : cases) {
        const fs::path p = dir / c.name;
        Write(p, c.content);
        IniStore s;
        // The stale key set before Load shows that a refused load empties the store rather than
        // keeping its old contents.
        s.Set("S", "stale", "1");
        EXPECT_FALSE(s.Load(p.string())) << c.name;
        EXPECT_FALSE(s.HasSection("S")) << c.name;
    }
    IniStore s;
    // A missing file and a folder path must both fail to load.
    EXPECT_FALSE(s.Load((dir / "missing.ini").string()));
    EXPECT_FALSE(s.Load(dir.string())); // a folder
}

TEST_F(IniStoreTest, NonAsciiPathRoundTrips)
{
    // Non-ASCII UTF-8 bytes in both the file name and the value must survive a save and a load.
    const fs::path p = dir / "Einstellungen_\xC3\xBC\xC3\x9F.ini";
    IniStore s;
    s.Set("S", "k", "\xC3\xA4");
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    IniStore r;
    ASSERT_TRUE(r.Load(p.string()));
    EXPECT_EQ(r.Get("S", "k"), "\xC3\xA4");
}

TEST_F(IniStoreTest, LineBreaksInAValueCannotInjectLines)
{
    IniStore s;
    // The value is cut at its line break, so the text after it never becomes a key of its own.
    s.Set("S", "k", "a\nevil=1");
    const fs::path p = dir / "nl.ini";
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    EXPECT_EQ(Read(p), "[S]\nk=a\n");
}

TEST_F(IniStoreTest, FailedSaveLeavesOldFileWholeAndNoTemporary)
{
    const fs::path p = dir / "old.ini";
    const std::string old = "[S]\nk=old\n";
    Write(p, old);
    IniStore s;
    s.Set("S", "k", "new");

    // A read-only target.
    fs::permissions(p, fs::perms::owner_read, fs::perm_options::replace);
    // With the target read-only, the save must fail, leave the old content whole and leave no
    // temporary file beside it.
    EXPECT_FALSE(s.SaveAtomic(p.string()));
    EXPECT_EQ(Read(p), old);
    EXPECT_EQ(FilesInDir(), 1u);

    // A missing folder.
    EXPECT_FALSE(s.SaveAtomic((dir / "nope" / "x.ini").string()));

    // A folder that refuses new files (permissions do not bind root; Windows
    // folders have no such mode bits).
#ifndef _WIN32
    if (::geteuid() != 0) {
        // The file is made writable again so that only the folder's missing write bit can make the
        // save fail. The folder keeps read and search rights so the old file can still be read.
        fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::replace);
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec,
                        fs::perm_options::replace);
        EXPECT_FALSE(s.SaveAtomic(p.string()));
        // Folder rights are restored before reading and counting the files, and so TearDown can
        // remove the tree.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
        EXPECT_EQ(Read(p), old);
        EXPECT_EQ(FilesInDir(), 1u);
    }
#endif
}

TEST_F(IniStoreTest, SaveKeepsThePermissionsOfTheReplacedFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no owner, group and other mode bits to keep";
#else
    const fs::path p = dir / "mode.ini";
    // The target gets mode 0640 before the save, so the replacement file must carry that mode over
    // rather than take whatever default the temporary file got.
    Write(p, "[S]\n");
    ::chmod(p.c_str(), 0640);
    IniStore s;
    s.Set("S", "k", "1");
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
}

TEST_F(IniStoreTest, AnyRunOfCarriageReturnsBeforeTheLineFeedEndsTheLine)
{
    const fs::path p = dir / "crcrlf.ini";
    const struct {
        const char* eol;
    } cases[] = {{"\n"}, {"\r\n"}, {"\r\r\n"}, {"\r\r\r\n"}};
    for (const auto& c : cases) {
        Write(p, std::string("[S]") + c.eol + "Unit=bar" + c.eol + "Mode= x " + c.eol);
        IniStore s;
        ASSERT_TRUE(s.Load(p.string()));
        EXPECT_EQ(s.Get("S", "Unit"), "bar") << testing::PrintToString(c.eol);
        EXPECT_EQ(s.Get("S", "Mode"), " x ") << testing::PrintToString(c.eol);
    }
}

TEST_F(IniStoreTest, SaveKeepsOwnerAndModeOfTheReplacedFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows files have no numeric owner and mode bits to keep";
#else
    // Only root may chown a file to another user. The test then checks that the owner, the group
    // and all of the 07777 mode bits survive the save.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save a file that another user owns";
    const fs::path p = dir / "users.ini";
    Write(p, "[S]\n");
    // The file is given a user and group other than the one running the test, so a save that
    // recreated it with default ownership would fail the check.
    ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(p.c_str(), 0604), 0);
    IniStore s;
    s.Set("S", "k", "1");
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
#endif
}

TEST_F(IniStoreTest, StaleTemporariesOfEndedSavesAreRemoved)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows file layer does not look for temporaries of ended saves";
#else
    const fs::path p = dir / "p.ini";
    // No process has this id (far above any system's largest), so the save
    // that left these files behind has ended.
    const std::vector<std::string> stale = {".p.ini.tmp999999999_0", ".p.ini.tmp999999999_17"};
    // Each kept name breaks the temporary pattern in one way: the live process id, another
    // target's name, a non-numeric id, a missing counter, a missing leading dot, or an unrelated
    // suffix.
    const std::vector<std::string> kept = {
        ".p.ini.tmp" + std::to_string(::getpid()) + "_5",  // a save still running
        ".q.ini.tmp999999999_0",                          // another file's
        ".p.ini.tmpx_0", ".p.ini.tmp999999999_", "p.ini.tmp999999999_0", "p.ini.bak"};
    for (const auto& name : stale)
        Write(dir / name, "half");
    for (const auto& name : kept)
        Write(dir / name, "keep");
    IniStore s;
    s.Set("S", "k", "1");
    ASSERT_TRUE(s.SaveAtomic(p.string()));
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    // Only the stale temporaries are gone; the kept files and the saved target remain.
    EXPECT_EQ(FilesInDir(), kept.size() + 1);
#endif
}

TEST_F(IniStoreTest, SaveThroughLinksReachesTheFileTheyName)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows file layer does not follow links (making them needs rights Windows users rarely have)";
#else
    IniStore s;
    s.Set("S", "k", "1");
    fs::create_directories(dir / "real");

    // A dangling link, relative to its own folder: its target is created.
    fs::create_symlink("real/new.ini", dir / "dangling.ini");
    // The save writes through the link into real/new.ini and leaves the link itself in place,
    // rather than putting a regular file where the link was.
    ASSERT_TRUE(s.SaveAtomic((dir / "dangling.ini").string()));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.ini"));
    EXPECT_EQ(Read(dir / "real" / "new.ini"), "[S]\nk=1\n");

    // A chain of two links to an existing file.
    Write(dir / "real" / "old.ini", "[S]\nk=0\n");
    // The first link is absolute and the second relative to its own folder; the save resolves both
    // hops to reach old.ini.
    fs::create_symlink(dir / "real" / "old.ini", dir / "first.ini");
    fs::create_symlink("first.ini", dir / "second.ini");
    ASSERT_TRUE(s.SaveAtomic((dir / "second.ini").string()));
    EXPECT_TRUE(fs::is_symlink(dir / "second.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "first.ini"));
    EXPECT_EQ(Read(dir / "real" / "old.ini"), "[S]\nk=1\n");

    // A loop of links is refused, and the links stay.
    fs::create_symlink("loop2.ini", dir / "loop1.ini");
    fs::create_symlink("loop1.ini", dir / "loop2.ini");
    // The two links name each other, so resolving never reaches a file; the save fails and neither
    // link is replaced.
    EXPECT_FALSE(s.SaveAtomic((dir / "loop1.ini").string()));
    EXPECT_TRUE(fs::is_symlink(dir / "loop1.ini"));
#endif
}

TEST_F(IniStoreTest, ASavedFileSavesAgainUnchanged)
{
    // Odd files as a fuzzer found them: what the first save writes, a load
    // and a second save write again.
    const char* const files[] = {
        "; comment\n[CFWFile?=rmload\n[] \n\n\n=\n v\r\n",
        "; above the keys before any section\n[]\nk=1\n[S]\nk=2\n",
        "[S]\n; trailing comment\n",
        // A key that is only a byte order mark: saved first in the file, it
        // came back as the file's own mark and was lost.
        "x\n\xEF\xBB\xBF=v\n[S]\nk=1\n",
        "\xEF\xBB\xBF\xEF\xBB\xBF=v\n",
        // A comment line ending in tabs around a carriage return.
        "[S]\n; c\t\r\t\nk=1\n",
        "\t#\t\r\n[S]\r\n;\t\r\t\r\nk=1\r\n",
    };
    // The second save is compared with the first save, not with the input, because the first save
    // may reshape odd input; after that, a load and a save must change nothing.
    for (const char* text : files) {
        Write(dir / "in.ini", text);
        IniStore first;
        ASSERT_TRUE(first.Load((dir / "in.ini").string()));
        ASSERT_TRUE(first.SaveAtomic((dir / "a.ini").string()));
        IniStore second;
        ASSERT_TRUE(second.Load((dir / "a.ini").string()));
        ASSERT_TRUE(second.SaveAtomic((dir / "b.ini").string()));
        EXPECT_EQ(Read(dir / "b.ini"), Read(dir / "a.ini")) << testing::PrintToString(std::string(text));
    }
}

} // namespace
