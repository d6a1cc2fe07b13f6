/*
 * Checks the enciphered preference layer that sits on top of PlayerPrefs. An entry is stored under
 * the MD5 digest of its name, with Base64 cipher text as its value, and the tests look beneath the
 * layer through PlayerPrefs to see what is really kept. The fixture installs a fixed key and IV so
 * the cipher texts are reproducible. Reads do more than look up: they answer from memory, fall
 * back to the caller's default and move plain entries into enciphered form, so the order of reads
 * and writes matters throughout.
 */
#include "core/CryptoPrefs.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "CommaLocale.h"
#include "core/log/TextFormat.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "support/TestSupport.h"

namespace {

using engine::PlayerPrefs;

// The test's own key and IV; the expected cipher texts below were made with a separate AES tool.
constexpr const char* kKey = "test-key-0123456789abcdefghijklm";
constexpr const char* kIv = "dGVzdC1pdi1BQkNERUZHSA==";  // "test-iv-ABCDEFGH"

// The digest as lower-case hex. Each byte gives two characters, with a third in the buffer for the
// terminator, so the 16 bytes of MD5 become 32 characters.
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string out;
    char hex[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        out += hex;
    }
    return out;
}

std::string Stored(const std::string& key) { return PlayerPrefs::GetString(Md5Hex(key), "<none>"); }

// Named like the class under test, so the real one has to be written ::CryptoPrefs in the tests.
class CryptoPrefs : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs under some
        // other key.
        ASSERT_TRUE(::CryptoPrefs::SetKeyAndIV(kKey, kIv));
    }
    // The key pair is static state; without putting the build's pair back, later tests would run
    // under the test key.
    void TearDown() override {
        ::CryptoPrefs::UseBuildKeyAndIV();
        EngineTest::TearDown();
    }
};

TEST_F(CryptoPrefs, IntegerIsStoredUnderTheDigestOfItsName) {
    ::CryptoPrefs::SetInt("DebugLevel", 2);
    // Several defaults are tried, since a stored value must win over each of them.
    for (int def : {0, 7, -1}) EXPECT_EQ(::CryptoPrefs::GetInt("DebugLevel", def), 2);

    EXPECT_FALSE(PlayerPrefs::HasKey("DebugLevel"));
    // The digest is written out rather than computed, so this check does not depend on Md5Hex.
    EXPECT_EQ(PlayerPrefs::GetString("c785aae111f64aae7bf6ec6d11bf57c4"), "/Jtm0YWVbtlJxcx7ITWBQQ==");

    // Nothing else reaches the store file.
    PlayerPrefs::Save();
    std::ifstream in(PlayerPrefs::FilePath());
    nlohmann::json doc = nlohmann::json::parse(in);
    // A single value in the file shows that the readable name was not saved beside the digest.
    ASSERT_EQ(doc["values"].size(), 1u);
    EXPECT_TRUE(doc["values"].contains("c785aae111f64aae7bf6ec6d11bf57c4"));
}

TEST_F(CryptoPrefs, CipherTextLengthFollowsWholeBlocks) {
    struct Case {
        std::string value;
        std::string stored;
    };
    // A text that fills its block exactly gets no extra padding block: 16 bytes stay 16. One byte
    // more costs a whole second block, so 17 become 32.
    const Case cases[] = {
        {"0123456789abcdef", "jZocL7kF/IPRWmPzibL/sQ=="},                       // 16 bytes: one block
        {"0123456789abcdefg", "jZocL7kF/IPRWmPzibL/sVndjC+ZpsPHZFy1kF1SmdM="},  // 17 bytes: two
        {"", ""},                                                               // nothing at all
    };
    for (const Case& c : cases) {
        ::CryptoPrefs::SetString("Text", c.value);
        EXPECT_EQ(Stored("Text"), c.stored) << c.value;
        // Empty text counts as a stored value, so the fallback is not returned for it.
        EXPECT_EQ(::CryptoPrefs::GetString("Text", "fallback"), c.value);
    }
}

TEST_F(CryptoPrefs, ValuesRoundTripThroughTheFile) {
    ::CryptoPrefs::SetInt("Min", -2147483647 - 1);
    ::CryptoPrefs::SetInt("Max", 2147483647);
    ::CryptoPrefs::SetFloat("Rate", 0.1f);
    ::CryptoPrefs::SetFloat("Big", 1.234568e9f);
    ::CryptoPrefs::SetString("Name", "Ünïcode ✓ with a long tail to span several blocks");
    PlayerPrefs::Save();
    // Reloading makes the reads below depend on what was written to the file.
    PlayerPrefs::Reload();
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(::CryptoPrefs::GetInt("Min"), -2147483647 - 1);
    EXPECT_EQ(::CryptoPrefs::GetInt("Max"), 2147483647);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Rate"), 0.1f);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Big"), 1.234568e9f);
    EXPECT_EQ(::CryptoPrefs::GetString("Name"), "Ünïcode ✓ with a long tail to span several blocks");
}

TEST_F(CryptoPrefs, TrailingNulsAreDropped) {
    ::CryptoPrefs::SetString("Padded", std::string("abc\0\0", 5));
    // Zero bytes at the end are stripped on reading, so 5 bytes go in and 3 come out. Data that
    // may end in NULs cannot be kept this way.
    EXPECT_EQ(::CryptoPrefs::GetString("Padded"), "abc");
}

TEST_F(CryptoPrefs, MissingKeyGivesTheDefaultAndWritesNothing) {
    EXPECT_EQ(::CryptoPrefs::GetInt("Fresh", 7), 7);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Fresh", 2.5f), 2.5f);
    EXPECT_EQ(::CryptoPrefs::GetString("Fresh", "dflt"), "dflt");
    EXPECT_EQ(::CryptoPrefs::GetString("Fresh"), "");
    EXPECT_FALSE(::CryptoPrefs::HasKey("Fresh"));
    // A read that finds nothing must not mark the store as changed.
    EXPECT_FALSE(PlayerPrefs::dirty());
}

TEST_F(CryptoPrefs, NumberTextThatDoesNotParseGivesZero) {
    ::CryptoPrefs::SetFloat("Volume", 1.5f);
    EXPECT_EQ(Stored("Volume"), "y1qjVXtNAWPlaxBtOZsp3Q==");  // the text "1.5"
    // "1.5" is not a whole number, so the result is 0, neither a truncated 1 nor the default 9.
    EXPECT_EQ(::CryptoPrefs::GetInt("Volume", 9), 0);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Volume", 9), 1.5f);
    ::CryptoPrefs::SetString("Word", "many");
    EXPECT_EQ(::CryptoPrefs::GetInt("Word", 9), 0);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Word", 9), 0.0f);
}

TEST_F(CryptoPrefs, PlainEntriesOfEarlierVersionsMigrateOnFirstRead) {
    enum Kind { Int, Float, String };
    struct Case {
        Kind plain;
        Kind read;
        std::string expected;  // what the read returns, as text
    };
    // Reading with the matching type returns the old value. A mismatch gives the zero or empty
    // text of the type read, not the default passed in.
    const Case cases[] = {
        {Int, Int, "1"},       {Float, Float, "2.5"}, {String, String, "hello"},
        {Float, Int, "0"},     {String, Int, "0"},    {Int, String, ""},
        {Int, Float, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plain) + " read as " + std::to_string(c.read));
        PlayerPrefs::DeleteAll();
        if (c.plain == Int) PlayerPrefs::SetInt("IsSoundOn", 1);
        if (c.plain == Float) PlayerPrefs::SetFloat("IsSoundOn", 2.5f);
        if (c.plain == String) PlayerPrefs::SetString("IsSoundOn", "hello");
        // HasKey sees only the enciphered entry, so a plain one does not count until it has been
        // read.
        EXPECT_FALSE(::CryptoPrefs::HasKey("IsSoundOn"));

        std::string got;
        if (c.read == Int) got = std::to_string(::CryptoPrefs::GetInt("IsSoundOn", 5));
        if (c.read == Float) got = TextFormat::ToText(::CryptoPrefs::GetFloat("IsSoundOn", 5));
        if (c.read == String) got = ::CryptoPrefs::GetString("IsSoundOn", "five");
        EXPECT_EQ(got, c.expected);

        // The plain entry is gone after the first read even when the types did not match, so
        // reading an old entry with the wrong getter loses its value.
        EXPECT_FALSE(PlayerPrefs::HasKey("IsSoundOn"));
        EXPECT_TRUE(::CryptoPrefs::HasKey("IsSoundOn"));
    }
}

// Reads are answered from memory while the store stays as it was; every change of it shows in the next read.
TEST_F(CryptoPrefs, ReadsFollowEveryChangeOfTheStore) {
    ::CryptoPrefs::SetInt("Other", 9);
    // Cipher text does not depend on the entry's name, so the text stored for "Other" can be
    // planted under "Gems" and reads as 9.
    const std::string nine = Stored("Other");
    testsupport::TempDir otherFolder;
    struct Case {
        const char* what;
        std::function<void()> change;
        int expected;  // GetInt("Gems", 5) afterwards
    };
    const Case cases[] = {
        {"cipher text replaced underneath", [&] { PlayerPrefs::SetString(Md5Hex("Gems"), nine); }, 9},
        {"entry deleted", [] { PlayerPrefs::DeleteKey(Md5Hex("Gems")); }, 5},
        {"store emptied", [] { PlayerPrefs::DeleteAll(); }, 5},
        {"plain entry of an earlier version",
         [] {
             // An enciphered entry would win over the plain one, so it has to be removed first.
             PlayerPrefs::DeleteKey(Md5Hex("Gems"));
             PlayerPrefs::SetInt("Gems", 77);
         },
         77},
        {"another data folder", [&] { engine::Application::SetPersistentDataPath(otherFolder.path()); }, 5},
        {"set again", [] { ::CryptoPrefs::SetInt("Gems", 12); }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data folder case leaves the path pointing elsewhere, so each round begins by going
        // back to the fixture's folder.
        engine::Application::SetPersistentDataPath(mData.path());
        ::CryptoPrefs::SetInt("Gems", 1234);
        ::CryptoPrefs::SetInt("Other", 9);
        // These reads put the old value in memory; only then can the reads after the change show
        // whether it was dropped.
        EXPECT_EQ(::CryptoPrefs::GetInt("Gems", 5), 1234);
        EXPECT_EQ(::CryptoPrefs::GetString("Gems", "5"), "1234");
        c.change();
        EXPECT_EQ(::CryptoPrefs::GetInt("Gems", 5), c.expected);
        // In the plain entry case this works because GetInt has just migrated the 77; GetString on
        // a plain integer would give empty text.
        EXPECT_EQ(::CryptoPrefs::GetString("Gems", "5"), std::to_string(c.expected));
    }
    // The default asked for is part of the answer.
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(::CryptoPrefs::GetInt("Gems", 5), 5);
    EXPECT_EQ(::CryptoPrefs::GetInt("Gems", 6), 6);
}

TEST_F(CryptoPrefs, EncipheredEntryWinsAndDeleteKeyLeavesThePlainOne) {
    ::CryptoPrefs::SetInt("Lives", 3);
    PlayerPrefs::SetInt("Lives", 8);
    // With both forms present the enciphered 3 is returned, and the plain 8 is neither used nor
    // migrated.
    EXPECT_EQ(::CryptoPrefs::GetInt("Lives"), 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("Lives"));  // the plain entry stays

    ::CryptoPrefs::DeleteKey("Lives");
    EXPECT_TRUE(PlayerPrefs::HasKey("Lives"));  // DeleteKey only knows the enciphered entry
    EXPECT_FALSE(::CryptoPrefs::HasKey("Lives"));
    EXPECT_EQ(::CryptoPrefs::GetInt("Lives"), 8);  // so the next read migrates it again
    EXPECT_FALSE(PlayerPrefs::HasKey("Lives"));
}

TEST_F(CryptoPrefs, DeleteAllRemovesPlainEntriesToo) {
    ::CryptoPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    ::CryptoPrefs::DeleteAll();
    // The whole store is cleared, including entries that were never written through this layer.
    EXPECT_FALSE(::CryptoPrefs::HasKey("A"));
    EXPECT_FALSE(PlayerPrefs::HasKey("B"));
}

TEST_F(CryptoPrefs, UnreadableStoredTextReadsAsTheDefault) {
    const char* bad[] = {
        "not base64!",   // not Base64
        "aGVsbG8=",      // Base64, but 5 bytes: not whole blocks
        "jZocL7kF/IPRWmPzibL/s",  // truncated
        "====",
    };
    for (const char* stored : bad) {
        SCOPED_TRACE(stored);
        // Cleared for each text so that the count below covers this round only.
        mLog.Clear();
        PlayerPrefs::SetString(Md5Hex("Broken"), stored);
        EXPECT_EQ(::CryptoPrefs::GetInt("Broken", 4), 4);
        EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Broken", 0.5f), 0.5f);
        EXPECT_EQ(::CryptoPrefs::GetString("Broken", "d"), "d");
        // One warning for each of the three getters: the failure is reported on every read, not
        // just the first.
        EXPECT_EQ(mLog.Count("[WARN]--CryptoPrefs: the stored value of \"Broken\""), 3);
    }
    // The entry is left as found: nothing already saved is overwritten by a read.
    EXPECT_EQ(Stored("Broken"), "====");
}

TEST_F(CryptoPrefs, AnotherKeyCannotReadTheValues) {
    ::CryptoPrefs::SetInt("Gems", 1234);
    ASSERT_TRUE(::CryptoPrefs::SetKeyAndIV("another-key-0123456789abcdefghij", kIv));
    // What the wrong key yields is not fixed, so the test only requires that it is not the real
    // value.
    EXPECT_NE(::CryptoPrefs::GetInt("Gems"), 1234);
    ASSERT_TRUE(::CryptoPrefs::SetKeyAndIV(kKey, kIv));
    // The failed read left the stored text alone, so the right key still opens it.
    EXPECT_EQ(::CryptoPrefs::GetInt("Gems"), 1234);
}

TEST_F(CryptoPrefs, MalformedKeyOrIvIsRefused) {
    EXPECT_FALSE(::CryptoPrefs::SetKeyAndIV("short", kIv));
    EXPECT_FALSE(::CryptoPrefs::SetKeyAndIV(kKey, "dGVzdA=="));  // 4 bytes
    EXPECT_FALSE(::CryptoPrefs::SetKeyAndIV(kKey, "not an iv at all, nope!!"));
    EXPECT_TRUE(mLog.Contains(engine::LogLevel::Error, "CryptoPrefs: the key text must be 32 bytes"));
    // The pair in use is unchanged.
    ::CryptoPrefs::SetInt("DebugLevel", 2);
    // The same cipher text for 2 as in the first test, so no half of a refused pair was taken
    // over.
    EXPECT_EQ(PlayerPrefs::GetString("c785aae111f64aae7bf6ec6d11bf57c4"), "/Jtm0YWVbtlJxcx7ITWBQQ==");
}

TEST_F(CryptoPrefs, BuildKeyAndIvRoundTrip) {
    ::CryptoPrefs::UseBuildKeyAndIV();
    ::CryptoPrefs::SetFloat("Speed", -3.25f);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Speed"), -3.25f);
    // The cipher text under the build's key is not known here, so only its length is checked:
    // "-3.25" fits one 16-byte block, which is 24 characters in Base64.
    EXPECT_EQ(Stored("Speed").size(), 24u);
}

TEST_F(CryptoPrefs, NumberTextIgnoresACommaDecimalLocale) {
    // Holds the comma locale until the test body ends, also when an assertion leaves it early.
    CommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%g", 1.5);
    // Without this probe the test could pass under a point-decimal locale and prove nothing.
    ASSERT_STREQ(probe, "1,5");  // the locale is in force

    ::CryptoPrefs::SetFloat("Volume", 1.5f);
    EXPECT_EQ(Stored("Volume"), "y1qjVXtNAWPlaxBtOZsp3Q==");  // still "1.5"
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Volume"), 1.5f);
    EXPECT_FLOAT_EQ(::CryptoPrefs::GetFloat("Missing", 0.25f), 0.25f);
    // Grouping and decimal signs stay fixed too; German conventions would give "1.234,50".
    EXPECT_EQ(TextFormat::Format("{0:N2}", 1234.5), "1,234.50");
}

}  // namespace
