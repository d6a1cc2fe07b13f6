#pragma once
// Read-only view of one band's results: what listeners read and what the cache stores. It looks at the
// owner's own lists, so it shows an analysis as it progresses; read it once the driver reports the song
// loaded.
#include <map>
#include <string>
#include <vector>

#include "core/ReadOnlyDictionary.h"
#include "rhythm/Onset.h"

class AnalysisData {
public:
    AnalysisData() = default;
    AnalysisData(const std::string* name, const std::vector<float>* magnitude, const std::vector<float>* flux,
                 const std::vector<float>* magnitudeSmooth, const std::vector<float>* magnitudeAvg,
                 const std::map<int, Onset>* onsets)
        : mName(name),
          mMagnitude(magnitude),
          mFlux(flux),
          mMagnitudeSmooth(magnitudeSmooth),
          mMagnitudeAvg(magnitudeAvg),
          mOnsets(onsets) {}

    // False for a view of nothing (an empty band slot).
    explicit operator bool() const { return mName != nullptr; }

    const std::string& name() const { return mName ? *mName : Empty<std::string>(); }
    const std::vector<float>& magnitude() const { return mMagnitude ? *mMagnitude : Empty<std::vector<float>>(); }
    const std::vector<float>& flux() const { return mFlux ? *mFlux : Empty<std::vector<float>>(); }
    const std::vector<float>& magnitudeSmooth() const {
        return mMagnitudeSmooth ? *mMagnitudeSmooth : Empty<std::vector<float>>();
    }
    const std::vector<float>& magnitudeAvg() const {
        return mMagnitudeAvg ? *mMagnitudeAvg : Empty<std::vector<float>>();
    }
    using OnsetMap = std::map<int, Onset>;
    // Read-only view of the onsets by frame (empty for a view of nothing).
    ReadOnlyDictionary<int, Onset, OnsetMap> onsets() const {
        return ReadOnlyDictionary<int, Onset, OnsetMap>(const_cast<OnsetMap&>(mOnsets ? *mOnsets : Empty<OnsetMap>()));
    }

    // The onset of the frame, or nullptr.
    const Onset* GetOnset(int frame) const {
        if (!mOnsets) return nullptr;
        auto it = mOnsets->find(frame);
        return it == mOnsets->end() ? nullptr : &it->second;
    }

private:
    template <typename T>
    static const T& Empty() {
        static const T empty{};
        return empty;
    }
    const std::string* mName = nullptr;
    const std::vector<float>* mMagnitude = nullptr;
    const std::vector<float>* mFlux = nullptr;
    const std::vector<float>* mMagnitudeSmooth = nullptr;
    const std::vector<float>* mMagnitudeAvg = nullptr;
    const std::map<int, Onset>* mOnsets = nullptr;
};
