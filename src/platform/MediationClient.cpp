/*
 * Maps each mediation error code to its enumerator's name. The views point at string literals, so
 * they stay valid for the whole run.
 */
#include "platform/MediationClient.h"

namespace platform {

std::string_view MediationErrorCodeName(MediationErrorCode code) {
    // Without a default case, compilers can warn about an enumerator missing here; a number cast
    // to the enum that matches none ends at "Unspecified".
    switch (code) {
        case MediationErrorCode::Unspecified: return "Unspecified";
        case MediationErrorCode::NoFill: return "NoFill";
        case MediationErrorCode::AdLoadFailed: return "AdLoadFailed";
        case MediationErrorCode::NetworkError: return "NetworkError";
        case MediationErrorCode::NetworkTimeout: return "NetworkTimeout";
        case MediationErrorCode::NoNetwork: return "NoNetwork";
        case MediationErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case MediationErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case MediationErrorCode::DontKeepActivitiesEnabled: return "DontKeepActivitiesEnabled";
    }
    return "Unspecified";
}

}  // namespace platform
