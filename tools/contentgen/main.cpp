// sf_contentgen <content-dir>: draws the game's pictures and synthesises its sounds.
#include <cstdio>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#include "Generators.h"

int main(int argc, char** argv) {
    // The exit code tells a wrong call (2) from a generator that failed (1).
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <content-dir>\n", argv[0]);
        return 2;
    }
    // Both threads write through this one object, so whatever a generator calls on it can run at
    // the same time as a call from the other half.
    contentgen::ContentWriter out(argv[1]);
    using Job = void (*)(contentgen::ContentWriter&);
    // Two halves of roughly equal cost, so the build's two cores share the work.
    const std::vector<std::vector<Job>> halves = {
        {contentgen::GenerateMusic, contentgen::GenerateEffects, contentgen::GenerateTextures,
         contentgen::GenerateMenuPictures},
        {contentgen::GenerateAvatars, contentgen::GenerateFlags, contentgen::GenerateMedals,
         contentgen::GenerateUiPictures, contentgen::GenerateHudPictures, contentgen::GenerateWeaponPictures, contentgen::GenerateParticles,
         contentgen::GeneratePromotionPictures},
    };
    // One slot per thread, sized before any thread starts: each worker writes only its own slot,
    // so no lock is needed, and main reads them after the joins.
    std::vector<std::exception_ptr> errors(halves.size());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < halves.size(); ++i) {
        workers.emplace_back([&, i] {
            // An exception leaving a thread's function would end the program through
            // std::terminate. Caught here, it skips the remaining jobs of this half while the
            // other half carries on.
            try {
                for (Job job : halves[i]) job(out);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        });
    }
    for (auto& w : workers) w.join();
    for (auto& e : errors) {
        if (!e) continue;
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "sf_contentgen: %s\n", ex.what());
        }
        return 1;
    }
    std::printf("sf_contentgen: %zu files, %.1f MB of sound\n", out.FilesWritten(), out.SoundBytes() / 1048576.0);
    return 0;
}
