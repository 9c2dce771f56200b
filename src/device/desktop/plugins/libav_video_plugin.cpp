// The video plugin: decodes a file's video stream picture by picture into RGBA, on the caller's
// thread, as fast as the caller asks for time to pass. Sound is not decoded.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <string>
#include <vector>

#include "device/desktop/plugins/video_plugin_api.h"

// One open video with its decoder and two pictures: `pixels` is the one on show, `pending` the one
// decoded ahead. The look-ahead is needed because only the next picture's time tells how long the
// current one lasts.
struct LumiroVideo {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr;
    int stream = -1;
    double timeBase = 0.0;
    double shownAt = -1.0;  ///< Time of the picture in `pixels`.
    double nextAt = -1.0;   ///< Time of the picture decoded ahead, in `pending`; negative when none.
    // Set when the decoder gives no more pictures; the last one then stays on show until Rewind
    // clears this.
    bool ended = false;
    std::vector<uint8_t> pixels, pending;
    int width = 0, height = 0;
    uint64_t serial = 0;
};

namespace {

void Fill(char* error, int size, const std::string& text) {
    if (error && size > 0) std::snprintf(error, static_cast<size_t>(size), "%s", text.c_str());
}

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Also takes a half-built video: the libav release functions used here accept null members, which
// lets every failure in Open end through this one path.
void Close(LumiroVideo* v) {
    if (!v) return;
    sws_freeContext(v->scaler);
    av_frame_free(&v->decoded);
    av_packet_free(&v->packet);
    avcodec_free_context(&v->codec);
    avformat_close_input(&v->format);
    delete v;
}

LumiroVideo* Open(const char* path, char* error, int errorSize) {
    auto* v = new LumiroVideo;
    // Reports the reason, frees what has been built so far and yields the null that Open returns.
    auto fail = [&](const std::string& why) {
        Fill(error, errorSize, why);
        Close(v);
        return nullptr;
    };
    int rc = avformat_open_input(&v->format, path, nullptr, nullptr);
    if (rc < 0) return fail("cannot open " + std::string(path) + ": " + Describe(rc));
    if ((rc = avformat_find_stream_info(v->format, nullptr)) < 0)
        return fail("no stream info: " + Describe(rc));
    const AVCodec* decoder = nullptr;
    v->stream = av_find_best_stream(v->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (v->stream < 0 || !decoder) return fail("no video stream in " + std::string(path));
    AVStream* stream = v->format->streams[v->stream];
    v->codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(v->codec, stream->codecpar);
    if ((rc = avcodec_open2(v->codec, decoder, nullptr)) < 0) return fail("cannot decode: " + Describe(rc));
    // Seconds per timestamp tick. With a time base of 1/90000, a timestamp of 180000 becomes 2.0
    // seconds.
    v->timeBase = av_q2d(stream->time_base);
    v->width = v->codec->width;
    v->height = v->codec->height;
    // Source and target sizes are equal, so only the pixel format changes.
    v->scaler = sws_getContext(v->width, v->height, v->codec->pix_fmt, v->width, v->height, AV_PIX_FMT_RGBA,
                               SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!v->scaler) return fail("cannot convert the pictures");
    v->packet = av_packet_alloc();
    v->decoded = av_frame_alloc();
    return v;
}

double Duration(LumiroVideo* v) {
    // The container counts in AV_TIME_BASE units, a million to the second: 2500000 gives 2.5.
    // Without that value the stream's own length is taken, in its own time base, and 0 stands for
    // unknown.
    if (v->format->duration > 0) return static_cast<double>(v->format->duration) / AV_TIME_BASE;
    AVStream* stream = v->format->streams[v->stream];
    return stream->duration > 0 ? static_cast<double>(stream->duration) * v->timeBase : 0.0;
}

/// Decodes the next picture into `pending`; false at the end of the stream.
bool DecodeNext(LumiroVideo* v) {
    while (true) {
        // The decoder is asked for a picture before it is fed, since it may still hold some from
        // earlier packets. EAGAIN is its way of asking for input.
        int rc = avcodec_receive_frame(v->codec, v->decoded);
        if (rc == 0) {
            int64_t pts = v->decoded->best_effort_timestamp;
            v->nextAt =
                pts == AV_NOPTS_VALUE ? v->shownAt + 1.0 / 30.0 : static_cast<double>(pts) * v->timeBase;
            // Four bytes a pixel with no padding between rows: 640 x 360 needs 921600 bytes, with
            // a stride of 2560.
            v->pending.resize(static_cast<size_t>(v->width) * static_cast<size_t>(v->height) * 4);
            uint8_t* planes[4] = {v->pending.data(), nullptr, nullptr, nullptr};
            int strides[4] = {v->width * 4, 0, 0, 0};
            sws_scale(v->scaler, v->decoded->data, v->decoded->linesize, 0, v->height, planes, strides);
            av_frame_unref(v->decoded);
            return true;
        }
        if (rc == AVERROR_EOF) return false;
        // Any other decoder error counts as the end of the stream, so the last good picture stays
        // on show.
        if (rc != AVERROR(EAGAIN)) return false;
        // Needs input: read the next packet of the stream, or flush at the end so no picture is lost.
        bool fed = false;
        while (!fed) {
            rc = av_read_frame(v->format, v->packet);
            if (rc < 0) {
                // A null packet starts draining: the decoder hands out the pictures it still holds
                // and then answers AVERROR_EOF, which ends the outer loop.
                avcodec_send_packet(v->codec, nullptr);
                fed = true;
            } else {
                // Packets of other streams, such as sound, are dropped and reading goes on.
                if (v->packet->stream_index == v->stream) {
                    avcodec_send_packet(v->codec, v->packet);
                    fed = true;
                }
                av_packet_unref(v->packet);
            }
        }
    }
}

// The decoder must be flushed after the seek, or it would go on from pictures of the old position.
// `serial` keeps counting, so a caller comparing serials still notices the pictures after a
// restart.
void Rewind(LumiroVideo* v) {
    av_seek_frame(v->format, v->stream, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(v->codec);
    v->shownAt = -1.0;
    v->nextAt = -1.0;
    v->ended = false;
}

// Moves forward to the last picture due at `seconds`. With pictures at 0, 0.04 and 0.08, asking
// for 0.05 shows the first, replaces it with the second, decodes the third into `pending` and
// stops. Asking for 0.06 next decodes nothing and returns the same serial; asking for 0.01 rewinds
// first.
const uint8_t* FrameAt(LumiroVideo* v, double seconds, int* width, int* height, uint64_t* serial) {
    if (seconds < v->shownAt) Rewind(v);
    while (!v->ended) {
        if (v->nextAt < 0.0 && !DecodeNext(v)) {
            v->ended = true;
            break;
        }
        // The first picture shows from the start; each later one from its own time.
        if (v->nextAt > seconds && v->shownAt >= 0.0) break;
        // Swapping avoids a copy, and the old picture's memory is reused by the next DecodeNext.
        v->pixels.swap(v->pending);
        v->shownAt = v->nextAt;
        v->nextAt = -1.0;
        ++v->serial;
    }
    if (width) *width = v->width;
    if (height) *height = v->height;
    if (serial) *serial = v->serial;
    return v->pixels.empty() ? nullptr : v->pixels.data();
}

// Filled by position, so the order must follow the fields of LumiroVideoApi.
const LumiroVideoApi Api = {LUMIRO_VIDEO_API_VERSION, Open, Close, Duration, FrameAt};

}  // namespace

// C linkage keeps the name unmangled for dlsym, and default visibility keeps it exported even in a
// build that hides symbols.
extern "C" __attribute__((visibility("default"))) const LumiroVideoApi* lumiro_video_api(void) {
    return &Api;
}
