#pragma once
// A sound: mono samples from -1 to 1 at a sample rate. Clips are shared, read-only
// assets: components hold them as std::shared_ptr<const AudioClip>.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return 1; }
    const std::vector<float>& samples() const { return samples_; }
    // Seconds.
    float length() const;

  private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
