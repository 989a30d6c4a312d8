/*
 * Checks how image sources are decoded and turned into loaders. It covers Base64 decoding on its
 * own, and ResolvedAssetSource::from sorting a literal into bytes, a URI, an error or emptiness.
 * It also covers getAssetSrc turning a source text into a location plus a local-file flag, and
 * parseImageProvider choosing a memory, file or network loader. The AssetResolution fixture
 * creates a real file in a temporary directory before each test and removes it afterwards, so the
 * existing-path rule can be observed.
 */
#include "utils/parsers/image_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/literal.h"
#include "utils/debug_log.h"
#include "utils/parsers/base64.h"

namespace zuna {
namespace {

using test::lit;

// Copies the byte view into a vector so EXPECT_EQ can compare it with a literal list and print
// both sides on failure.
std::vector<uint8_t> bytesOf(const ResolvedAssetSource& s) {
    auto d = s.byteData();
    return {d.begin(), d.end()};
}

TEST(Base64, StandardUrlSafeAndMalformed) {
    EXPECT_EQ(decodeBase64("aGk="), (std::vector<uint8_t>{'h', 'i'}));
    EXPECT_EQ(decodeBase64("aGkh"), (std::vector<uint8_t>{'h', 'i', '!'}));
    // Both this line and the next expect the same bytes, so the URL-safe alphabet ('-', '_') and
    // the standard one ('+', '/') are both accepted.
    EXPECT_EQ(decodeBase64("-_8="), (std::vector<uint8_t>{0xfb, 0xff}));
    EXPECT_EQ(decodeBase64("+/8="), (std::vector<uint8_t>{0xfb, 0xff}));
    EXPECT_EQ(decodeBase64(""), std::vector<uint8_t>{});
    // Each rejected text breaks a different rule: a length that is not a multiple of four, padding
    // in the middle, data after padding, a character outside both alphabets, and padding with no
    // data.
    for (const char* bad : {"aGk", "a=Gk", "aG==k===", "aGk*", "===="}) {
        EXPECT_EQ(decodeBase64(bad), std::nullopt) << bad;
    }
}

TEST(ResolvedSources, BytesTextsAndErrors) {
    EXPECT_EQ(bytesOf(ResolvedAssetSource::from(lit("[1, 2, 255]"))),
              (std::vector<uint8_t>{1, 2, 255}));
    // An empty list, empty bytes, a blank string and null all count as empty rather than as an
    // error.
    EXPECT_TRUE(ResolvedAssetSource::from(lit("[]")).isEmpty());
    EXPECT_TRUE(ResolvedAssetSource::from(Value::bytes({})).isEmpty());
    EXPECT_TRUE(ResolvedAssetSource::from(lit(R"("   ")")).isEmpty());
    EXPECT_TRUE(ResolvedAssetSource::from(lit("null")).isEmpty());

    // A bare Base64 text, with or without a data header, is image bytes.
    EXPECT_EQ(bytesOf(ResolvedAssetSource::from(lit(R"("aGk=")"))),
              (std::vector<uint8_t>{'h', 'i'}));
    EXPECT_EQ(bytesOf(ResolvedAssetSource::from(lit(R"("data:image/png;base64,aGk=")"))),
              (std::vector<uint8_t>{'h', 'i'}));

    // Each text here is expected to stay a URI with no bytes. Surrounding spaces are trimmed in
    // the first case, and "not base64!" shows that a text that fails to decode becomes a URI
    // instead of an error.
    struct Case {
        const char* literal;
        const char* uri;
    } uris[] = {
        {R"(" images/logo.png ")", "images/logo.png"},
        {R"("https://example.test/a")", "https://example.test/a"},
        {R"("www.example")", "www.example"},
        {R"("not base64!")", "not base64!"},
    };
    for (const Case& c : uris) {
        auto s = ResolvedAssetSource::from(lit(c.literal));
        EXPECT_EQ(s.uri, c.uri) << c.literal;
        EXPECT_TRUE(s.bytes.isNil()) << c.literal;
    }

    // Unsupported kinds give an error text naming the value's kind. A list holding a string is
    // rejected, unlike the numeric byte list above.
    EXPECT_EQ(ResolvedAssetSource::from(lit("5")).error, "int is not a supported source type.");
    EXPECT_EQ(ResolvedAssetSource::from(lit(R"(["a"])")).error,
              "list is not a supported source type.");
}

class AssetResolution : public testing::Test {
protected:
    void SetUp() override {
        // The run's random seed goes into the directory name so runs with different seeds do not
        // share a directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("zuna_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(dir_);
        file_ = (dir_ / "present.png").string();
        // Writes one byte so the path exists on disk for the existing-file rule.
        std::ofstream(file_) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::string file_;
};

TEST_F(AssetResolution, EachRuleInOrder) {
    // page has only a URL base with a query, while assets also has a local directory; which one is
    // passed decides whether a rooted path becomes a URL or a file.
    const AssetLocation page{"http://localhost:8550/app/?x=1", ""};
    const AssetLocation assets{"http://localhost:8550/", "/srv/app/assets/"};

    EXPECT_EQ(getAssetSrc("https://cdn.test/a.png", assets),
              (AssetSource{"https://cdn.test/a.png", false}));
    EXPECT_EQ(getAssetSrc("file:///tmp/a.png", assets), (AssetSource{"file:///tmp/a.png", false}));
    // A path that exists on disk is returned as is and flagged local, even though page has no
    // directory.
    EXPECT_EQ(getAssetSrc(file_, page), (AssetSource{file_, true}));

    // A relative path joins the page URL's directory, dropping the query, and the space is
    // percent-encoded: "images/a b.png" on ".../app/?x=1" gives ".../app/images/a%20b.png".
    EXPECT_EQ(getAssetSrc("images/a b.png", page),
              (AssetSource{"http://localhost:8550/app/images/a%20b.png", false}));
    // A rooted path joins the base even when its scheme is not HTTP, as long as no directory is
    // set.
    EXPECT_EQ(getAssetSrc("/images/a.png", AssetLocation{"inproc://4711", ""}),
              (AssetSource{"inproc://4711/images/a.png", false}));
    EXPECT_EQ(getAssetSrc("//cdn.test/a.png", page), (AssetSource{"//cdn.test/a.png", false}));

    // With a directory set, the leading slash is dropped and the backslash becomes a forward
    // slash, giving a local file under /srv/app/assets/.
    EXPECT_EQ(getAssetSrc("/images\\a.png", assets),
              (AssetSource{"/srv/app/assets/images/a.png", true}));
    // A drive letter is not a scheme.
    EXPECT_EQ(getAssetSrc("C:/a.png", assets), (AssetSource{"/srv/app/assets/C:/a.png", true}));
}

TEST(ImageProviders, PickTheLoaderAndLogUnusableSources) {
    std::vector<std::string> lines;
    DebugLog::setEnabled(true);
    DebugLog::setSink([&](std::string_view line) { lines.emplace_back(line); });

    const AssetLocation location{"http://localhost:8550/", "/srv/assets"};
    // Two bytes give an in-memory loader whose scale is expected to be 1.0.
    auto memory = parseImageProvider(ResolvedAssetSource::from(lit("[1, 2]")), location);
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->kind, ImageProvider::Kind::Memory);
    EXPECT_EQ(memory->scale, 1.0);
    auto file = parseImageProvider(ResolvedAssetSource::from(lit(R"("a.png")")), location);
    EXPECT_EQ(file->kind, ImageProvider::Kind::File);
    // The directory "/srv/assets" has no trailing slash, so one is inserted before "a.png".
    EXPECT_EQ(file->location, "/srv/assets/a.png");
    auto network =
        parseImageProvider(ResolvedAssetSource::from(lit(R"("http://h/a.png")")), location);
    EXPECT_EQ(network->kind, ImageProvider::Kind::Network);

    // A source holding an error and a default-constructed source both yield no provider. Only the
    // error produces a log line, as the final check shows.
    EXPECT_EQ(parseImageProvider(ResolvedAssetSource::from(lit("true")), location), std::nullopt);
    EXPECT_EQ(parseImageProvider(ResolvedAssetSource{}, location), std::nullopt);

    // The sink is cleared before lines goes out of scope, because the lambda holds a reference to
    // it.
    DebugLog::setSink({});
    DebugLog::setEnabled(false);
    EXPECT_EQ(lines,
              std::vector<std::string>{
                  "getImageProvider failed decoding src: bool is not a supported source type."});
}

}  // namespace
}  // namespace zuna
