/*
 * Turns typed values into text, enciphers the text and keeps it in PlayerPrefs under a hashed key
 * name; reads run the same path backwards. The typed setters go through GetHash and Store, the
 * typed getters through ReadText, which moves plain entries over, calls ReadString and remembers
 * the answer. Three memo tables spare repeated hashing, deciphering and lookups. They are
 * unguarded function statics, and a change of key or IV must drop the two that hold plain text. An
 * empty hash means failure throughout and must never reach the store as a key.
 */
#include "core/CryptoPrefs.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "engine/core/Prefs.h"
#include "engine/web/Sha1.h"

#ifndef RINGBEAT_PREFS_KEY
#error "RINGBEAT_PREFS_KEY (32 ASCII characters) must be defined by the build"
#endif
#ifndef RINGBEAT_PREFS_IV
#error "RINGBEAT_PREFS_IV (Base64 of 16 bytes) must be defined by the build"
#endif

using engine::PlayerPrefs;

std::string CryptoPrefs::sKEY = RINGBEAT_PREFS_KEY;
std::string CryptoPrefs::sIV = RINGBEAT_PREFS_IV;

namespace {

// The AES block size, which is also the length of a CBC IV.
constexpr size_t kBlock = 16;
// AES-256 takes the bytes of the key text directly as its key, so unlike the IV text it is not
// decoded.
constexpr size_t kKeyBytes = 32;

// Algorithms are fetched once; each call still builds its own cipher context.
const EVP_CIPHER* Aes() {
    // Fetched on first use and kept for the whole run. A failed fetch is kept as null too, so
    // callers test the pointer.
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}
const EVP_MD* Md5() {
    static EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md;
}

// Serves as the alphabet test in FromBase64; the decoding itself is left to EVP_DecodeBlock.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict standard Base64 with "=" padding; white space is ignored. False for anything else.
bool FromBase64(std::string_view text, std::string& out) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean.push_back(c);
    if (clean.size() % 4 != 0) return false;
    // At most two "=" at the end count as padding. One in any other place reaches Base64Value,
    // gives -1 and rejects the text.
    size_t pad = 0;
    while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
    for (size_t i = 0; i < clean.size() - pad; ++i)
        if (Base64Value(clean[i]) < 0) return false;
    out.assign(clean.size() / 4 * 3, '\0');
    if (clean.empty()) return true;
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as zero bytes. The 24 characters of an IV text ending in "=="
    // decode to 18 bytes, and taking off pad = 2 leaves the 16 real ones.
    out.resize(static_cast<size_t>(n) - pad);
    return true;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// AES-256-CBC without padding over whole blocks. False when the library refuses.
bool Crypt(bool encrypt, const std::string& key, const std::string& iv, const unsigned char* in, size_t size,
           unsigned char* out) {
    // The cipher reads 32 key bytes and 16 IV bytes through bare pointers, whatever the strings
    // hold, so callers check both sizes before they come here.
    const EVP_CIPHER* cipher = Aes();
    if (!cipher) return false;
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return false;
    auto k = reinterpret_cast<const unsigned char*>(key.data());
    auto v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex2(ctx.get(), cipher, k, v, encrypt ? 1 : 0, nullptr) != 1) return false;
    // Without this the library would add a padding block when enciphering and expect one when
    // deciphering. With it off, the size must be a multiple of kBlock or the final step fails.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int len = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &len, in, static_cast<int>(size)) != 1) return false;
    if (EVP_CipherFinal_ex(ctx.get(), out + len, &tail) != 1) return false;
    // With padding off, CBC output is as long as its input, so any other length counts as failure.
    return static_cast<size_t>(len + tail) == size;
}

// The IV bytes of an IV text, or empty when it is not Base64 of 16 bytes.
std::string IvBytes(std::string_view ivText) {
    std::string bytes;
    if (!FromBase64(ivText, bytes) || bytes.size() != kBlock) return {};
    return bytes;
}

// The key and IV in use, together with the IV text they were built from, which lets
// CurrentMaterial notice a change.
struct KeyMaterial {
    std::string key;
    std::string ivText;
    std::string iv;
};
KeyMaterial& Material() {
    static KeyMaterial m;
    return m;
}
// The decoded key and IV for the current texts (decoded again only when they change).
const KeyMaterial& CurrentMaterial(const std::string& key, const std::string& ivText) {
    KeyMaterial& m = Material();
    // An empty iv marks both the first call and an IV text that did not decode; such a text is
    // tried again on each call, and callers see the wrong size and refuse.
    if (m.key != key || m.ivText != ivText || m.iv.empty()) {
        m.key = key;
        m.ivText = ivText;
        m.iv = IvBytes(ivText);
    }
    return m;
}

// Reads repeat the same few keys many times a frame (the selected runner, attribute bonuses): the MD5 of a key
// name and the plain text of the last cipher text read under each stored key are remembered. Both are pure
// functions of their inputs (the plain text of the key and IV in use), so a hit returns exactly what the
// work would; the plain texts are forgotten when the key or IV changes.
struct TextHash {
    using is_transparent = void;
    // Together with is_transparent this lets the tables be searched by string_view without
    // building a std::string for each lookup.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;
constexpr size_t kMemoLimit = 4096;  // key names are a small fixed set; a runaway set starts over

TextMap<std::string>& HashMemo() {
    static TextMap<std::string> memo;
    return memo;
}
// The plain text counts only while the stored cipher text still equals `cipher`, so an overwritten
// entry needs no explicit removal.
struct PlainMemo {
    std::string cipher;
    std::string plain;
};
TextMap<PlainMemo>& PlainTexts() {
    static TextMap<PlainMemo> memo;
    return memo;
}
// The last answer of each key name, valid while the store has not changed since (PlayerPrefs::changeCount)
// and the same default is asked for.
struct ReadMemo {
    // The store's change count at the time of the read. A write to any key makes all remembered
    // answers stale, not just the one of that key.
    std::uint64_t changes = 0;
    std::string defaultText;
    std::string text;
};
TextMap<ReadMemo>& Reads() {
    static TextMap<ReadMemo> memo;
    return memo;
}
void ForgetPlainTexts() {
    // A new key or IV does not touch the store, so neither the change count nor the cipher text
    // would reveal that these answers are out of date. HashMemo stays, because MD5 of a name does
    // not depend on the key.
    PlainTexts().clear();
    Reads().clear();
}

// Only the first cipher or digest failure of the process is logged, since reads may repeat many
// times a frame.
bool gCryptoFailureLogged = false;
void CryptoFailure(const char* what) {
    if (gCryptoFailureLogged) return;
    gCryptoFailureLogged = true;
    GameLog::Error(std::string("CryptoPrefs: ") + what);
}

}  // namespace

bool CryptoPrefs::SetKeyAndIV(std::string_view keyText, std::string_view ivText) {
    // Both texts are checked before either is assigned, so a refused call leaves the working pair
    // and the memos as they were.
    if (keyText.size() != kKeyBytes) {
        GameLog::Error("CryptoPrefs: the key text must be 32 bytes, got {0}", keyText.size());
        return false;
    }
    if (IvBytes(ivText).empty()) {
        GameLog::Error("CryptoPrefs: the IV text must be Base64 of 16 bytes");
        return false;
    }
    sKEY = std::string(keyText);
    sIV = std::string(ivText);
    ForgetPlainTexts();
    return true;
}

void CryptoPrefs::UseBuildKeyAndIV() {
    sKEY = RINGBEAT_PREFS_KEY;
    sIV = RINGBEAT_PREFS_IV;
    ForgetPlainTexts();
}

std::string CryptoPrefs::GetHash(std::string_view key) {
    auto& memo = HashMemo();
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    // A failure returns before the memo is filled, so an empty hash is never remembered as a key's
    // answer.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const EVP_MD* md = Md5();
    if (!md || EVP_Digest(key.data(), key.size(), digest, &size, md, nullptr) != 1) {
        CryptoFailure("MD5 is not available; preferences are neither read nor written");
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // Each byte gives two digits, high half first: 0x5A becomes "5a". The 16 bytes of an MD5
        // make a 32-character name.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    if (memo.size() >= kMemoLimit) memo.clear();
    memo.emplace(std::string(key), out);
    return out;
}

bool CryptoPrefs::Encrypt(std::string_view text, std::string& out) {
    out.clear();
    // An empty text is stored as an empty string and needs no cipher at all.
    if (text.empty()) return true;
    const KeyMaterial& m = CurrentMaterial(sKEY, sIV);
    std::string plain(text);
    // Rounds up to whole blocks: 5 bytes become (5 + 15) / 16 * 16 = 16, 16 stay 16, and 17 become
    // 32.
    plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, '\0');  // zero padding
    std::string cipher(plain.size(), '\0');
    if (m.key.size() != kKeyBytes || m.iv.size() != kBlock ||
        !Crypt(true, m.key, m.iv, reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
               reinterpret_cast<unsigned char*>(cipher.data()))) {
        CryptoFailure("AES-256-CBC is not available or the key is malformed; values are not stored");
        return false;
    }
    out = engine::Sha1::Base64(reinterpret_cast<const uint8_t*>(cipher.data()), cipher.size());
    return true;
}

bool CryptoPrefs::Decrypt(std::string_view text, std::string& out) {
    std::string cipher;
    // Rejects text that cannot be whole blocks before the cipher sees it. This is not logged here,
    // because ReadString reports it with the key name.
    if (!FromBase64(text, cipher) || cipher.size() % kBlock != 0) return false;
    out.assign(cipher.size(), '\0');
    if (cipher.empty()) return true;
    const KeyMaterial& m = CurrentMaterial(sKEY, sIV);
    if (m.key.size() != kKeyBytes || m.iv.size() != kBlock ||
        !Crypt(false, m.key, m.iv, reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size(),
               reinterpret_cast<unsigned char*>(out.data()))) {
        CryptoFailure("AES-256-CBC is not available or the key is malformed; stored values are not read");
        return false;
    }
    // Takes off the zero padding added by Encrypt. When nothing but zero bytes is left,
    // find_last_not_of gives npos and the text is empty.
    size_t end = out.find_last_not_of('\0');
    out.resize(end == std::string::npos ? 0 : end + 1);
    return true;
}

bool CryptoPrefs::Store(const std::string& hash, std::string_view text) {
    std::string cipher;
    // Nothing is written when hashing or enciphering fails, so an older stored value survives.
    // ReadText also relies on this result before it deletes a plain entry.
    if (hash.empty() || !Encrypt(text, cipher)) return false;
    PlayerPrefs::SetString(hash, cipher);
    return true;
}

std::string CryptoPrefs::ReadString(std::string_view key, const std::string& hash, std::string_view defaultValue,
                                    bool* readable) {
    if (hash.empty()) return std::string(defaultValue);
    std::string stored = PlayerPrefs::GetString(hash, defaultValue);
    // A missing entry comes back as the default, which is plain text and must not be sent to
    // Decrypt.
    if (stored == defaultValue) return stored;
    auto& memo = PlainTexts();
    auto it = memo.find(hash);
    if (it != memo.end() && it->second.cipher == stored) return it->second.plain;
    std::string text;
    if (!Decrypt(stored, text)) {
        GameLog::Warn("CryptoPrefs: the stored value of \"{0}\" is not a readable cipher text; using the default",
                      key);
        if (readable) *readable = false;
        return std::string(defaultValue);
    }
    if (it != memo.end()) {
        it->second = {std::move(stored), text};
    } else {
        // The table is emptied only on the path that adds a new key. Here `it` is the end iterator
        // and is not used again, so clearing leaves nothing dangling.
        if (memo.size() >= kMemoLimit) memo.clear();
        memo.emplace(hash, PlainMemo{std::move(stored), text});
    }
    return text;
}

// A plain entry of an earlier version moves into the enciphered form once no enciphered entry exists.
bool CryptoPrefs::NeedsMigration(std::string_view key, const std::string& hash) {
    // The stored entry wins: once one exists under the hash, a plain entry is no longer read.
    return !hash.empty() && PlayerPrefs::HasKey(key) && !PlayerPrefs::HasKey(hash);
}

std::string CryptoPrefs::ReadText(std::string_view key, std::string_view defaultText,
                                  std::string (*plainText)(std::string_view key)) {
    auto& memo = Reads();
    auto it = memo.find(key);
    // The default is part of the match because it may itself be the answer: a missing key read
    // with default "0" and then "5" must give "0" and then "5". The table is keyed by name alone,
    // as all types share the text form.
    if (it != memo.end() && it->second.changes == PlayerPrefs::changeCount() && it->second.defaultText == defaultText)
        return it->second.text;
    const std::string hash = GetHash(key);
    // The order protects the data: the plain entry is deleted only after Store has reported
    // success, so a failed cipher leaves it for a later read.
    if (NeedsMigration(key, hash) && Store(hash, plainText(key))) PlayerPrefs::DeleteKey(key);
    bool readable = true;
    std::string text = ReadString(key, hash, defaultText, &readable);
    // An unreadable value is not remembered: each read reports it.
    if (readable && !hash.empty()) {
        // The count is read after the migration above, whose own writes would otherwise make this
        // entry stale at once.
        ReadMemo entry{PlayerPrefs::changeCount(), std::string(defaultText), text};
        if (it != memo.end()) {
            it->second = std::move(entry);
        } else {
            if (memo.size() >= kMemoLimit) memo.clear();
            memo.emplace(std::string(key), std::move(entry));
        }
    }
    return text;
}

void CryptoPrefs::SetInt(std::string_view key, int val) { Store(GetHash(key), TextFormat::ToText(int64_t{val})); }

int CryptoPrefs::GetInt(std::string_view key, int defaultValue) {
    // The default travels as text, so one ReadText serves all types. The lambda must capture
    // nothing, because it is passed as a plain function pointer.
    const std::string text = ReadText(key, TextFormat::ToText(int64_t{defaultValue}), [](std::string_view plain) {
        return TextFormat::ToText(int64_t{PlayerPrefs::GetInt(plain, 0)});
    });
    int value = 0;
    // Text that deciphers but is not an integer gives 0, not defaultValue.
    return TextFormat::TryParseInt(text, value) ? value : 0;
}

void CryptoPrefs::SetFloat(std::string_view key, float val) { Store(GetHash(key), TextFormat::ToText(val)); }

float CryptoPrefs::GetFloat(std::string_view key, float defaultValue) {
    const std::string text = ReadText(key, TextFormat::ToText(defaultValue), [](std::string_view plain) {
        return TextFormat::ToText(PlayerPrefs::GetFloat(plain, 0.0f));
    });
    // The default takes the same way through text and back as a stored value: 1.5 becomes "1.5"
    // and is parsed again. Text that does not parse gives 0.
    float value = 0;
    return TextFormat::TryParseFloat(text, value) ? value : 0.0f;
}

void CryptoPrefs::SetString(std::string_view key, std::string_view val) { Store(GetHash(key), val); }

std::string CryptoPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return ReadText(key, defaultValue, [](std::string_view plain) { return PlayerPrefs::GetString(plain, ""); });
}

bool CryptoPrefs::HasKey(std::string_view key) {
    // Looks only for the enciphered entry, so a plain one counts once a read has moved it.
    std::string hash = GetHash(key);
    return !hash.empty() && PlayerPrefs::HasKey(hash);
}

void CryptoPrefs::DeleteKey(std::string_view key) {
    std::string hash = GetHash(key);
    if (!hash.empty()) PlayerPrefs::DeleteKey(hash);
}

void CryptoPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }
void CryptoPrefs::Save() { PlayerPrefs::Save(); }
