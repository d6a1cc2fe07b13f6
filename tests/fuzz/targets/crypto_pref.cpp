// The enciphered-preference value reader: a stored value of any bytes.
#include "core/CryptoPrefs.h"
#include "engine/core/Prefs.h"
#include "fuzz/FuzzTarget.h"

RINGBEAT_FUZZ_TARGET(crypto_pref) {
    fuzz::UseScratchData();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString(fuzz::Md5Hex("fuzz"), std::string(fuzz::Text(data, size)));
    CryptoPrefs::GetString("fuzz", "default");
    CryptoPrefs::GetInt("fuzz", 3);
    CryptoPrefs::GetFloat("fuzz", 0.5f);
    return 0;
}
