/*
 * Holds one row of shake and hit sound values, keyed by Id, and binds each column to the member of
 * the same name.
 */
#pragma once
// The tuning row of "RemoteData1" (start-up looks row 1 up; nothing reads its values yet).
#include "data/ITableItem.h"
#include "data/TableFields.h"

class RemoteData1 : public ITableItem {
public:
    int Id = 0;
    int DefaultHitSoundData = 0;
    // The shake values are floats that start at 0, and they stay 0 in a row that has not been
    // filled from the table.
    float ShakeTime = 0.0f;
    float ShakeAmount = 0.0f;
    float ShakeDecreaseFactor = 0.0f;
    float ShakeX = 0.0f;
    float ShakeY = 0.0f;
    float ShakeZ = 0.0f;

    int Key() const override { return Id; }

    static void RegisterFields(TableFields<RemoteData1>& f) {
        f.Add("Id", &RemoteData1::Id);
        f.Add("DefaultHitSoundData", &RemoteData1::DefaultHitSoundData);
        f.Add("ShakeTime", &RemoteData1::ShakeTime);
        f.Add("ShakeAmount", &RemoteData1::ShakeAmount);
        f.Add("ShakeDecreaseFactor", &RemoteData1::ShakeDecreaseFactor);
        f.Add("ShakeX", &RemoteData1::ShakeX);
        f.Add("ShakeY", &RemoteData1::ShakeY);
        f.Add("ShakeZ", &RemoteData1::ShakeZ);
    }
};
