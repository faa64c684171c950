// Where the programs look for their database files: beside themselves (the build tree), else in
// ../share/yavname (the installed layout).
#include "core/datafiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace yav;
namespace fs = std::filesystem;

namespace {

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("yav_datafiles_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "usr/bin");
        fs::create_directories(m_root / "usr/share/yavname");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void put(const std::string& relative)
    {
        std::ofstream(m_root / relative) << "";
    }
    std::string at(const std::string& relative) const { return (m_root / relative).string() + "/"; }

    fs::path m_root;
};

} // namespace

TEST_F(DataFolder, FoundBesideTheProgramFirstThenInShare)
{
    struct Case {
        std::vector<std::string> files;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "usr/bin"},                                                       // nowhere: reported beside the program
        {{"usr/bin/YavCode.dll"}, "usr/bin"},                                  // the build tree
        {{"usr/share/yavname/YavCode.dll"}, "usr/share/yavname"},              // installed
        {{"usr/share/yavname/Tgcode.dll"}, "usr/share/yavname"},               // any of the five counts
        {{"usr/bin/dream.dll", "usr/share/yavname/YavCode.dll"}, "usr/bin"},   // beside the program wins
        {{"usr/bin/other.dll", "usr/share/yavname/QorFile.dll"}, "usr/share/yavname"},
    };
    for (const auto& c : cases) {
        fs::remove_all(m_root / "usr/bin");
        fs::remove_all(m_root / "usr/share/yavname");
        fs::create_directories(m_root / "usr/bin");
        fs::create_directories(m_root / "usr/share/yavname");
        for (const auto& f : c.files)
            put(f);
        EXPECT_EQ(findDataFolder(at("usr/bin")), at(c.expected)) << c.expected;
        // The folder may be given with or without its trailing slash.
        EXPECT_EQ(findDataFolder((m_root / "usr/bin").string()), at(c.expected)) << c.expected;
    }
}

TEST_F(DataFolder, AFolderNamedLikeADatabaseFileDoesNotCount)
{
    fs::create_directories(m_root / "usr/bin/YavCode.dll");
    put("usr/share/yavname/YavCode.dll");
    EXPECT_EQ(findDataFolder(at("usr/bin")), at("usr/share/yavname"));
}

TEST(DataFolderDefault, BuildTreeProgramsReadTheFilesBesideThem)
{
    // Tests run from the build's bin/, where the database files are made.
    EXPECT_EQ(startupDataFolder(), programFolder());
    EXPECT_EQ(startupDataFolder("/elsewhere"), "/elsewhere/");
}
