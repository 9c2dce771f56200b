#pragma once

// The C interface between the game and its video plugin (liblumiro-video.so), loaded on first use.
// Main thread only.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LUMIRO_VIDEO_API_VERSION 1

typedef struct LumiroVideo LumiroVideo;

typedef struct LumiroVideoApi {
    int version;  ///< LUMIRO_VIDEO_API_VERSION
    /// Opens a video file; null (with `error` filled, up to `errorSize` bytes) when it cannot be read.
    LumiroVideo* (*open)(const char* path, char* error, int errorSize);
    void (*close)(LumiroVideo* video);
    /// Length in seconds (0 when unknown).
    double (*duration)(LumiroVideo* video);
    /// The picture shown `seconds` after the start, decoding forward to it (an earlier time starts
    /// over): RGBA, rows from the top, tightly packed; null when there is none. `serial` grows with
    /// every new picture.
    const uint8_t* (*frameAt)(LumiroVideo* video, double seconds, int* width, int* height, uint64_t* serial);
} LumiroVideoApi;

/// The one symbol the plugin exports.
const LumiroVideoApi* lumiro_video_api(void);

#ifdef __cplusplus
}
#endif
