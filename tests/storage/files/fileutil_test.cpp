#include "support/host.h"
#include "support/streams.h"

#include <ztlib/ztfileutil.h>

#include <afxdisp.h>
#include <gmock/gmock.h>

#include <regex>

using namespace ZtLib300;
using namespace zttest;
namespace fs = std::filesystem;

namespace {

class FileUtilities : public testing::Test {
protected:
    fs::path makeFolder(const fs::path& name) const
    {
        fs::create_directory(tempFolder() / name);
        return tempFolder() / name;
    }

    static fs::path makeTempFile(const wchar_t* directory, const wchar_t* prefix = nullptr)
    {
        ZtFile file;
        EXPECT_OK(file.makeTempFile(directory, CFile::modeReadWrite, prefix));
        EXPECT_OK(file.write("x", 1));
        return file.getFileName().GetString();
    }

    static bool isNamed(const fs::path& file, const wchar_t* pattern)
    {
        return std::regex_match(file.filename().wstring(), std::wregex(pattern));
    }

    TestHost host;
    const fs::path path = tempFolder() / "report.doc";
};

TEST_F(FileUtilities, TemporaryFilesGoWhereTheyCan)
{
    const fs::path wanted = makeFolder("wanted");
    const fs::path beside = makeTempFile((wanted / "report.doc").c_str());
    EXPECT_EQ(beside.parent_path(), wanted);
    EXPECT_TRUE(isNamed(beside, LR"(~ztl\d+_\d+_\{[-0-9A-F]{36}\}\.tmp)")) << beside;
    EXPECT_EQ(makeTempFile((wanted / "missing" / "a").c_str()).parent_path(), tempFolder());

    const fs::path deep = makeFolder(std::string(220 - tempFolder().native().size(), 'd'));
    host.setTempFilePath(deep.c_str());
    const fs::path shortName = makeTempFile(nullptr, L"ab");
    EXPECT_EQ(shortName.parent_path(), deep);
    EXPECT_TRUE(isNamed(shortName, LR"(~ab\d+_\d+_[0-9a-f]{4}\.tmp)")) << shortName;

    host.setTempFilePath((wanted / "missing").c_str());
    EXPECT_EQ(ZtFile().makeTempFile(nullptr, CFile::modeReadWrite, nullptr), FEGeneric);
    EXPECT_TRUE(ZtFile::MakeTempFileName(L"jpg").IsEmpty());
}

TEST_F(FileUtilities, ATemporaryNameTakesAnExtension)
{
    for (const wchar_t* extension : {L"jpg", L".jpg"}) {
        const ZtString name = ZtFile::MakeTempFileName(extension);
        EXPECT_STREQ(name.Right(5), L"}.jpg");
        EXPECT_OK(ZtFile::Remove(name));
        EXPECT_EQ(ZtFile::Remove(name), FEFileNotFound);
    }
    EXPECT_TRUE(fs::is_empty(tempFolder()));
}

TEST_F(FileUtilities, ABackupIsMovedAsideAndBack)
{
    ZtString backup;
    EXPECT_FALSE(ZtFile::BackupFile(path.c_str(), backup));
    EXPECT_TRUE(backup.IsEmpty());
    EXPECT_TRUE(fs::is_empty(tempFolder()));

    writeFile(path, "old");
    ASSERT_TRUE(ZtFile::BackupFile(path.c_str(), backup));
    EXPECT_FALSE(ZtFile::Exists(path.c_str()));
    writeFile(path, "half written");
    ASSERT_TRUE(ZtFile::RestoreFile(backup, path.c_str()));
    EXPECT_EQ(readText(path), "old");
    EXPECT_FALSE(ZtFile::Exists(backup));
}

TEST_F(FileUtilities, AFileThatIsHeldOpenIsCopiedInstead)
{
    const Bytes content = randomBytes(150'000);
    writeFile(path, content);
    ZtFile holder;
    ASSERT_OK(holder.open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    ZtString backup;
    ASSERT_TRUE(ZtFile::BackupFile(path.c_str(), backup));
    writeFile(path, "half written");
    ASSERT_TRUE(ZtFile::RestoreFile(backup, path.c_str()));
    EXPECT_TRUE(readFile(path) == content);
    EXPECT_FALSE(ZtFile::Exists(backup));
}

TEST_F(FileUtilities, AFailedRestoreLosesNeitherFile)
{
    const fs::path backup = tempFolder() / "backup";
    writeFile(path, "current");
    EXPECT_FALSE(ZtFile::RestoreFile(backup.c_str(), path.c_str()));

    writeFile(backup, "old");
    ZtFile holder;
    ASSERT_OK(holder.open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite));
    EXPECT_FALSE(ZtFile::RestoreFile(backup.c_str(), path.c_str()));
    EXPECT_EQ(readText(backup), "old");
    EXPECT_EQ(readText(path), "current");
}

TEST_F(FileUtilities, TimesAreLocal)
{
    COleDateTime created, accessed, modified;
    EXPECT_FALSE(ZtFile::GetTimes(path.c_str(), created, accessed, modified));

    const SYSTEMTIME written = {.wYear = 2001, .wMonth = 2, .wDay = 3, .wHour = 4, .wMinute = 5};
    FILETIME local, utc;
    ::SystemTimeToFileTime(&written, &local);
    ::LocalFileTimeToFileTime(&local, &utc);
    ASSERT_TRUE(::SetFileTime(CFile(path.c_str(), CFile::modeCreate | CFile::modeWrite), nullptr,
                              nullptr, &utc));
    ASSERT_TRUE(ZtFile::GetTimes(path.c_str(), created, accessed, modified));
    EXPECT_TRUE(modified == COleDateTime(written));
    EXPECT_GT(accessed.GetYear(), 2001);
}

TEST_F(FileUtilities, ARelativePathIsResolvedWithoutLeavingTheDirectory)
{
    const fs::path before = fs::current_path();
    ZtString absolute;
    ASSERT_TRUE(ZtFile::GetAbsolutePathFromRelativePath(makeFolder("a").c_str(), L"..\\report.doc",
                                                        absolute));
    EXPECT_STREQ(absolute, path.c_str());
    EXPECT_FALSE(ZtFile::GetAbsolutePathFromRelativePath(path.c_str(), L"x", absolute));
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(FileUtilities, HiddenAndSystemAttributesAreCarriedOver)
{
    ZtFileInfo info;
    EXPECT_EQ(info.getInfo(path.c_str()), FEFileNotFound);
    writeFile(path, "old");
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_OK(info.getInfo(path.c_str()));

    const fs::path replacement = tempFolder() / "new.doc";
    EXPECT_EQ(info.setInfo(replacement.c_str()), FEFileNotFound);
    writeFile(replacement, "new");
    ::SetFileAttributesW(replacement.c_str(), FILE_ATTRIBUTE_SYSTEM);
    ZtFileInfo copy = info;
    ASSERT_OK(copy.setInfo(replacement.c_str()));
    EXPECT_EQ(::GetFileAttributesW(replacement.c_str()) & ~FILE_ATTRIBUTE_ARCHIVE,
              DWORD{FILE_ATTRIBUTE_HIDDEN});
}

TEST_F(FileUtilities, ASearchFollowsItsListOfDirectories)
{
    for (const std::string name : {"given", "variable", "setting"}) {
        writeFile(makeFolder(name) / (name + ".dat"), "");
        writeFile(tempFolder() / name / "other.txt", "");
    }
    ::SetEnvironmentVariableW(L"ZT_SEARCH", (tempFolder() / "variable" / "").c_str());
    const std::wstring setting = tempFolder() / "setting";
    ASSERT_EQ(::RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"Software\\Test", L"Dirs", REG_SZ,
                                setting.c_str(), (setting.size() + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
    const std::wstring given = L";;Q:\\nowhere;;" + (tempFolder() / "given").wstring();

    const auto find = [&](short environmentFirst, short fullPath) {
        ZtFileSearch search;
        EXPECT_OK(search.open(L"*.dat", given.c_str(), FALSE, FALSE, L"Software\\Test", L"Dirs",
                              L"ZT_SEARCH", environmentFirst));
        std::vector<std::wstring> found;
        ZtString name;
        while (search.next(name, fullPath) == ZtRNoError)
            found.emplace_back(name);
        EXPECT_EQ(search.next(name, fullPath), FENoMoreFiles);
        return found;
    };
    EXPECT_THAT(find(FALSE, FALSE),
                testing::ElementsAre(L"given.dat", L"variable.dat", L"setting.dat"));
    EXPECT_THAT(find(TRUE, TRUE),
                testing::ElementsAre((tempFolder() / "variable" / "variable.dat").wstring(),
                                     (tempFolder() / "given" / "given.dat").wstring(),
                                     setting + L"\\setting.dat"));

    ZtFileSearch system;
    system.open(L"kernel32.dll", nullptr, TRUE, FALSE, nullptr, nullptr, nullptr, FALSE);
    ZtString name;
    EXPECT_OK(system.next(name, FALSE));
}

} // namespace
