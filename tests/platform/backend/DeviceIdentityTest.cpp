// The login identifier belongs to the machine, not to the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/DeviceIdentity.h"
#include "platform/engine/Os.h"
#include "support/EngineFixture.h"

namespace {
using namespace sf::backend;

TEST(DeviceIdentityTest, TheIdIsAStableHashOfTheMachineId) {
    const std::string a = DeviceIdFromMachineId("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(a, DeviceIdFromMachineId("0123456789abcdef0123456789abcdef"));
    // The two inputs differ in their last digit only, so the end of the machine id must count
    // towards the hash as well.
    EXPECT_NE(a, DeviceIdFromMachineId("0123456789abcdef0123456789abcdee"));
    // The input is this 16-digit run twice over, so either half showing up in the result would be
    // found.
    EXPECT_EQ(a.find("0123456789abcdef"), std::string::npos) << "the machine id itself is not sent";
}

TEST(DeviceIdentityTest, AReinstallIntoANewDataFolderIsTheSameDevice) {
    std::string machineId;
    // Reading with >> stops at white space, so the newline at the end of the file does not become
    // part of the id.
    if (!(std::ifstream("/etc/machine-id") >> machineId)) GTEST_SKIP() << "this machine has no /etc/machine-id";
    sftest::TempDir first, second;
    sf::os::SetDataFolder(first.path());
    const std::string before = DeviceId();
    // Only the data folder changes between the two calls.
    sf::os::SetDataFolder(second.path());
    EXPECT_EQ(DeviceId(), before);
    EXPECT_EQ(before, DeviceIdFromMachineId(machineId));
}

TEST(DeviceIdentityTest, TheCommandLineOverrides) {
    SetDeviceIdOverride("tester-7");
    EXPECT_EQ(DeviceId(), "tester-7");
    SetDeviceIdOverride("");
    EXPECT_NE(DeviceId(), "tester-7");
}

}  // namespace
