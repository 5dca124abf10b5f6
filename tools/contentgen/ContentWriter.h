// Places generated files under the content root by resource path ("HeadSprite/HeadSprites/HeadSprite7"
// becomes <root>/HeadSprite/HeadSprites/HeadSprite7.png) and counts what was written.
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "Canvas.h"

namespace contentgen {

class ContentWriter {
public:
    explicit ContentWriter(std::filesystem::path root) : root_(std::move(root)) {}

    void Picture(const std::string& resourcePath, const Canvas& canvas);
    struct Drawing {
        const char* name;
        int width, height;
        void (*draw)(Canvas&);
    };
    // Draws each on a fresh transparent canvas and writes it as folder + name.
    void Pictures(const std::string& folder, std::initializer_list<Drawing> drawings);
    void Sound(const std::string& resourcePath, const std::vector<float>& samples, int sampleRate);

    size_t FilesWritten() const { return files_; }
    size_t SoundBytes() const { return soundBytes_; }

private:
    std::filesystem::path Prepare(const std::string& resourcePath, const char* extension);

    std::filesystem::path root_;
    std::mutex folders_;  // the generators run on two threads
    std::atomic<size_t> files_{0};
    std::atomic<size_t> soundBytes_{0};
};

}  // namespace contentgen
