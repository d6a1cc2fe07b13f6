#pragma once
// The encrypted preference store: every persisted value of the game passes through here.
//
// Stored form, over engine::PlayerPrefs: the key is the lower-case hex MD5 of the key name's UTF-8 bytes; the
// value is a string preference holding Base64 of AES-256-CBC cipher text (fixed key and IV, zero padding, no
// extra block for whole blocks, nothing at all for an empty text) of the value's text: decimal for integers,
// en-US general text with up to 7 significant digits for floats, the text itself for strings.
//
// Plain preferences written by earlier versions under the plain key name are moved into the enciphered form the
// first time their key is read (GetInt/GetFloat/GetString) while no enciphered entry exists.
//
// The key text (32 ASCII characters) and IV text (24 Base64 characters for 16 bytes) are build settings
// (RINGBEAT_PREFS_KEY, RINGBEAT_PREFS_IV); they must stay the same for as long as installs keep their data.
// Main thread only.
#include <string>
#include <string_view>

class CryptoPrefs {
public:
    static void SetInt(std::string_view key, int val);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float val);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view val);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Removes every preference of the install, enciphered or plain.
    static void DeleteAll();
    static void Save();

    // Replaces the build's key and IV (tests and tools). Refused, with a logged error, unless the key is 32
    // bytes and the IV text is Base64 of 16 bytes.
    static bool SetKeyAndIV(std::string_view keyText, std::string_view ivText);
    // Back to the build's key and IV.
    static void UseBuildKeyAndIV();

private:
    static std::string GetHash(std::string_view key);
    // False when the cipher is not available (nothing must be written then).
    static bool Encrypt(std::string_view text, std::string& out);
    // False when the text is not Base64 of whole cipher blocks.
    static bool Decrypt(std::string_view text, std::string& out);
    // `readable` (when given) turns false when a stored value is not a readable cipher text.
    static std::string ReadString(std::string_view key, const std::string& hash, std::string_view defaultValue,
                                  bool* readable = nullptr);
    // The text under `key`, or `defaultText`; a plain entry of an earlier version (its text from `plainText`)
    // is moved into the enciphered form first.
    static std::string ReadText(std::string_view key, std::string_view defaultText,
                                std::string (*plainText)(std::string_view key));
    static bool Store(const std::string& hash, std::string_view text);
    static bool NeedsMigration(std::string_view key, const std::string& hash);

    static std::string sKEY;
    static std::string sIV;
};
