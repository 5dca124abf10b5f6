/*
 * Maps resource paths to files on disk: pictures and sounds both go through Prepare for their
 * folder and the file count, then to the PNG or WAV writer.
 */
#include "ContentWriter.h"

#include "PngWriter.h"
#include "WavWriter.h"

namespace contentgen {

std::filesystem::path ContentWriter::Prepare(const std::string& resourcePath, const char* extension) {
    std::filesystem::path file = root_ / (resourcePath + extension);
    {
        // Only folder creation needs the lock; the counters are atomic.
        std::lock_guard lock(folders_);
        std::filesystem::create_directories(file.parent_path());
    }
    ++files_;
    return file;
}

void ContentWriter::Picture(const std::string& resourcePath, const Canvas& canvas) {
    WritePng(Prepare(resourcePath, ".png"), canvas);
}

void ContentWriter::Pictures(const std::string& folder, std::initializer_list<Drawing> drawings) {
    for (const Drawing& d : drawings) {
        Canvas canvas(d.width, d.height);
        d.draw(canvas);
        Picture(folder + d.name, canvas);
    }
}

void ContentWriter::Sound(const std::string& resourcePath, const std::vector<float>& samples, int sampleRate) {
    WriteWav(Prepare(resourcePath, ".wav"), samples, sampleRate);
    // Counts a 44 byte header plus two bytes per sample, so 100 samples add 244.
    soundBytes_ += 44 + samples.size() * 2;
}

}  // namespace contentgen
