#pragma once

// What the backup service reports of an account's backup.
struct RecordInfo {
    float mPlayTime = 0;   // the backup's play time in whole seconds
    double mSaveTime = 0;  // its save time, as the service reports it

    RecordInfo() = default;
    RecordInfo(float ptime, double stime) : mPlayTime(ptime), mSaveTime(stime) {}
};
