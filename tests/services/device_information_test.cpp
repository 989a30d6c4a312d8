/*
 * Tests the Linux device-information source at three levels: parsing os-release text, reading
 * MemTotal from meminfo text, and building the full record from a fake root folder. For the
 * record, every expected key must be present, and a key holds nil when its source file is missing.
 */
#include "services/linux_device_information.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "models/ordered_map.h"

namespace zuna {
namespace {

// Creates the parent folders first, because QFile does not create them. A fatal ASSERT here
// returns only from this helper, not from the calling test.
void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(LinuxDeviceInformation, OsReleaseValuesLoseTheirQuotesAndEscapes) {
    // The comment line and "not a field" (which has no '=') yield no field. Surrounding blanks are
    // trimmed, and both quote styles and backslash escapes are removed.
    const auto fields = parseOsRelease(
        "# a comment\n"
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
        "ID=debian\n"
        "VERSION='12 (bookworm)'\n"
        "NAME=\"Say \\\"hi\\\"\"\n"
        "  VERSION_ID=\"12\"  \n"
        "not a field\n");
    EXPECT_EQ(fields.at("PRETTY_NAME"), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(fields.at("ID"), "debian");
    EXPECT_EQ(fields.at("VERSION"), "12 (bookworm)");
    EXPECT_EQ(fields.at("NAME"), "Say \"hi\"");
    EXPECT_EQ(fields.at("VERSION_ID"), "12");
    // Five fields: one per key=value line, none from the comment or the bare text line.
    EXPECT_EQ(fields.size(), 5u);
}

TEST(LinuxDeviceInformation, MemoryIsInMegabytes) {
    // 16318888 kB / 1024 = 15936.1, truncated to 15936. MemFree is ignored.
    EXPECT_EQ(memoryMegabytes("MemTotal:       16318888 kB\nMemFree: 1 kB\n"), 15936);
    // A missing MemTotal line and a value that is not a number both give -1.
    EXPECT_EQ(memoryMegabytes("MemFree: 1 kB\n"), -1);
    EXPECT_EQ(memoryMegabytes("MemTotal: garbage"), -1);
}

TEST(LinuxDeviceInformation, EveryKeyIsPresentFromTheSystemOrNil) {
    QTemporaryDir root;
    write(root.filePath("etc/os-release"),
          "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n"
          "VERSION=\"12 (bookworm)\"\nID=debian\n");
    write(root.filePath("proc/meminfo"), "MemTotal: 2097152 kB\n");
    write(root.filePath("etc/machine-id"), "0123456789abcdef0123456789abcdef\n");
    // The root path is passed in so every file is read below the temporary folder rather than from
    // the real system.
    const Value record = LinuxDeviceInformation(root.path().toStdString()).record();
    const Map& m = record.map();

    for (const char* key :
         {"computer_name", "number_of_cores", "system_memory", "user_name", "major_version",
          "minor_version", "build_number", "platform_id", "csd_version", "service_pack_major",
          "service_pack_minor", "suit_mask", "product_type", "reserved", "build_lab",
          "build_lab_ex", "display_version", "edition_id", "install_date", "product_id",
          "product_name", "registered_owner", "release_id", "device_id"})
        EXPECT_NE(m.find(key), nullptr) << key;
    // 2097152 kB / 1024 = 2048.
    EXPECT_EQ(*m.find("system_memory"), Value(int64_t(2048)));
    EXPECT_EQ(*m.find("product_name"), Value("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(*m.find("release_id"), Value("12"));
    EXPECT_EQ(*m.find("display_version"), Value("12 (bookworm)"));
    EXPECT_EQ(*m.find("product_id"), Value("debian"));
    EXPECT_EQ(*m.find("device_id"), Value("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(m.find("install_date")->kind(), Value::Kind::DateTime);  // the machine id's file
    EXPECT_TRUE(m.find("edition_id")->isNil());         // no VARIANT_ID
    EXPECT_TRUE(m.find("csd_version")->isNil());
    // No file for the core count or the kernel release is written below the root, so only their
    // kind is checked here.
    EXPECT_GT(m.find("number_of_cores")->asInt(), 0);
    EXPECT_TRUE(m.find("build_lab")->isText());  // the kernel release
}

TEST(LinuxDeviceInformation, AMissingFileGivesNilNotAMissingKey) {
    QTemporaryDir root;
    const Value record = LinuxDeviceInformation(root.path().toStdString()).record();
    for (const char* key : {"system_memory", "product_name", "device_id", "install_date"}) {
        ASSERT_NE(record.map().find(key), nullptr) << key;
        EXPECT_TRUE(record.map().find(key)->isNil()) << key;
    }
}

}  // namespace
}  // namespace zuna
