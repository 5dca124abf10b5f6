#pragma once
// Resources loaded from the content tree: pictures, sound clips, texts and templates.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace sf {

class Asset {
public:
    virtual ~Asset() = default;
    // The file name without folder and extension ("HeadSprite7"), and the resource path.
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    void SetIdentity(std::string path);

private:
    std::string name_;
    std::string path_;
};

// An RGBA picture, rows from the top. Also serves as a sprite covering the whole picture.
//
// Who holds the pixels: a picture read from a file hands them over to the graphics card when
// it is uploaded (HandOverToGpu) and keeps only its sides; anything that asks for the pixels
// later gets them read again from the file. A picture with no file behind it (drawn by code,
// downloaded, or changed through MutablePixels) has no second source and keeps its pixels.
class Texture : public Asset {
public:
    Texture() = default;
    Texture(int width, int height, std::vector<std::uint8_t> rgba)
        : width_(width), height_(height), pixels_(std::move(rgba)) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const {
        DecodeDeferred();
        return pixels_;
    }
    // Changed pixels are the picture's own: it no longer reads them from its file, and keeps
    // them when it is uploaded.
    std::vector<std::uint8_t>& MutablePixels() {
        DecodeDeferred();
        file_.clear();
        return pixels_;
    }
    // Bumped on every change so a renderer knows to upload again.
    std::uint64_t Version() const { return version_; }
    void MarkChanged() { ++version_; }
    Color GetPixel(int x, int y) const;

    // The file these pixels were decoded from, so they can be let go once uploaded.
    void SetSourceFile(std::string file) { file_ = std::move(file); }
    // Called by the renderer once the card has its own copy of the pixels.
    void HandOverToGpu();
    // Whether the card was given the pixels (and the picture let its copy go, if it has a file).
    bool OnGpu() const { return onGpu_; }
    // Whether the decoded pixels are in memory now: not before a deferred picture's first use,
    // nor after a file's picture went to the card.
    bool HoldsPixels() const { return !pixelsPending_; }

    // Decodes PNG/JPEG bytes (downloads, files). Empty on failure.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes);
    // The width and height a PNG/JPEG header declares, read without decoding the picture, so a
    // download that claims an enormous picture can be refused before its pixels are allocated.
    static bool ReadSize(const std::vector<std::uint8_t>& bytes, int& width, int& height);
    // A picture of a file whose pixels are read from the file at their first use: a run that
    // draws nothing never holds them. A file that no longer decodes to these sides then gives a
    // blank picture of them.
    static std::shared_ptr<Texture> Deferred(int width, int height, std::string file);

private:
    void DecodeDeferred() const;

    int width_ = 0, height_ = 0;
    mutable std::vector<std::uint8_t> pixels_;
    std::string file_;  // where the pixels can be read again; empty when they are the picture's own
    mutable bool pixelsPending_ = false;  // not in memory: read from file_ at their next use
    bool onGpu_ = false;
    std::uint64_t version_ = 1;
};

// 16-bit PCM samples, interleaved by channel.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    AudioClip(int sampleRate, int channels, std::vector<std::int16_t> samples)
        : sampleRate_(sampleRate), channels_(channels), sampleCount_(samples.size()), samples_(std::move(samples)) {}
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    const std::vector<std::int16_t>& Samples() const {
        DecodeDeferred();
        return samples_;
    }
    float Length() const {
        // In double: a file's rate times its channel count can pass what an int holds.
        const double perSecond = static_cast<double>(sampleRate_) * channels_;
        return perSecond > 0 ? static_cast<float>(static_cast<double>(sampleCount_) / perSecond) : 0.0f;
    }
    // Parses a RIFF/WAVE file of 16-bit PCM. Empty on failure.
    static std::shared_ptr<AudioClip> DecodeWav(const std::vector<std::uint8_t>& bytes);
    // A clip of a file that was read and found sound, whose samples are read again from the file
    // at their first use: a silent run never holds them.
    static std::shared_ptr<AudioClip> Deferred(const AudioClip& parsed, std::string file);

private:
    void DecodeDeferred() const;

    int sampleRate_ = 0, channels_ = 0;
    std::size_t sampleCount_ = 0;
    mutable std::vector<std::int16_t> samples_;
    mutable std::string deferredFile_;
};

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// A JSON file: an object template ("name", "tag", "layer", "active", "position", "rotation",
// "scale", "components", "children", "prefab"), a scene ("objects": [...]) or plain data.
class Prefab : public TextAsset {
public:
    Prefab(std::string text, std::shared_ptr<const nlohmann::json> json);
    const nlohmann::json& Json() const { return *json_; }
    Quaternion RootRotation() const;
    Vector3 RootPosition() const;

private:
    std::shared_ptr<const nlohmann::json> json_;
};

}  // namespace sf
