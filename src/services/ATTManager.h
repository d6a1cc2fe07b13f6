#pragma once
// The tracking-consent pre-prompt's daily record and the platform's tracking authorisation, with their
// analytics events (template component "ATTManager" on the persistent main object; all operations static).
//
// The record is year x 100 + day of the month (local time) in the plain preference "Att_Request_Day" (-1
// when never set): the user counts as asked today when it equals today's record, so a later date with the
// same day of the month in the same year counts as asked too. The platform's answer arrives as the message
// "OnReceiveCallback" with the status as text ("3" authorised).
#include <any>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"

class ATTManager : public engine::Behaviour {
public:
    static constexpr const char* kRequestDayKey = "Att_Request_Day";

    static int RequestDay();
    static void SetRequestDay(int record);
    static int DayRecord(const engine::DateTime& day);

    // True when the stored record differs from today's.
    static bool CheckRequestAtt();
    static void RecordRequestAtt();
    // Only evaluates CheckRequestAtt (it shows nothing).
    static void ShowPopMessage();
    // Logs the status, asks the platform, then sends "btn_attwnd_allow".
    static void RequestAuthorizationTracking();
    // 0 not determined, 1 restricted, 2 denied, 3 authorised (0 without a platform client).
    static int GetAuthorizationTrackingStatus();
    // The user's answer from the native side: "btn_allow_success" for "3", else "btn_allow_failed".
    static void OnReceiveCallback(const std::string& status);
    void OnReceiveCallbackMessage(const std::any& status);

    static void Register();

protected:
    void Awake() override;
};
