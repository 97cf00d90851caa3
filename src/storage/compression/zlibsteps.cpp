#include <ztlib/ztzlib.h>

#include <win/guards.h>

#define ZLIB_CONST
#include <zlib.h>

namespace ZtLib300 {

namespace {

template <class Initialize>
ZtZlibResult createStream(ZtZlibStream& stream, Initialize initialize)
{
    win::UniqueMalloc<z_stream> created(static_cast<z_stream*>(std::calloc(1, sizeof(z_stream))));
    stream = created && initialize(created.get()) == Z_OK ? created.release() : nullptr;
    return stream ? ZtZlibOK : ZtZlibError;
}

ZtZlibResult destroyStream(ZtZlibStream stream, int (*end)(z_streamp))
{
    const win::UniqueMalloc<z_stream> owner(stream);
    return stream && end(stream) == Z_OK ? ZtZlibOK : ZtZlibError;
}

bool takeBuffers(ZtZlibStream stream, const BYTE* input, Int16u inCount, BYTE* output,
                 Int16u outRoom)
{
    if (!stream || outRoom == 0)
        return false;
    if (stream->avail_in == 0) {
        stream->next_in = input;
        stream->avail_in = inCount;
    }
    if (stream->avail_out == 0) {
        stream->next_out = output;
        stream->avail_out = outRoom;
    }
    return stream->avail_in == inCount && stream->avail_out == outRoom;
}

ZtZlibResult finishStep(const z_stream& stream, int status, Int16u& inCount, Int16u& outRoom)
{
    inCount = static_cast<Int16u>(stream.avail_in);
    outRoom = static_cast<Int16u>(stream.avail_out);
    return status == Z_OK ? ZtZlibOK : status == Z_STREAM_END ? ZtZlibStreamEnd : ZtZlibError;
}

} // namespace

ZtZlibResult ZtZlibDeflateInit(ZtZlibStream& stream, Int16s level)
{
    // zlib itself refuses a level outside its range.
    return createStream(stream, [&](z_streamp created) { return deflateInit(created, level); });
}

ZtZlibResult ZtZlibInflateInit(ZtZlibStream& stream)
{
    return createStream(stream, [](z_streamp created) { return inflateInit(created); });
}

ZtZlibResult ZtZlibDeflate(ZtZlibStream stream, Int16s finish, const BYTE* input, Int16u& inCount,
                           BYTE* output, Int16u& outRoom)
{
    if (!takeBuffers(stream, input, inCount, output, outRoom))
        return ZtZlibError;
    int status = Z_OK;
    while (status == Z_OK && stream->avail_out > 0 && (finish || stream->avail_in > 0))
        status = deflate(stream, finish ? Z_FINISH : Z_NO_FLUSH);
    return finishStep(*stream, status, inCount, outRoom);
}

ZtZlibResult ZtZlibInflate(ZtZlibStream stream, const BYTE* input, Int16u& inCount, BYTE* output,
                           Int16u& outRoom)
{
    if (!takeBuffers(stream, input, inCount, output, outRoom))
        return ZtZlibError;
    // Without input the step drains what zlib holds back, and fails if that is not the end.
    const bool draining = inCount == 0;
    int status = Z_OK;
    while (status == Z_OK && stream->avail_out > 0 && (draining || stream->avail_in > 0))
        status = inflate(stream, Z_NO_FLUSH);
    return finishStep(*stream, status, inCount, outRoom);
}

ZtZlibResult ZtZlibDeflateEnd(ZtZlibStream stream)
{
    return destroyStream(stream, deflateEnd);
}

ZtZlibResult ZtZlibInflateEnd(ZtZlibStream stream)
{
    return destroyStream(stream, inflateEnd);
}

ZtZlibResult ZtZlibGetTotals(ZtZlibStream stream, Int32u& totalIn, Int32u& totalOut)
{
    if (!stream)
        return ZtZlibError;
    totalIn = stream->total_in;
    totalOut = stream->total_out;
    return ZtZlibOK;
}

} // namespace ZtLib300
