// libFuzzer target of the frame codec and the stream reader (built with
// clang only): build/tests/fuzz_frames [corpus folder]
#include "common/RaisedError.h"
#include "service/FrameReceiver.h"
#include "service/qevClsHuffman.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    qevClsHuffman codec;
    codec.setMaxLength(1 << 20);
    try {
        const QByteArray message = codec.decodeBytes(input);
        if (message.size() > (1 << 20))
            __builtin_trap();
    } catch (const RaisedError&) {
        // the decoder's own failure for a damaged frame
    }
    // The reader takes the same bytes in two pieces.
    FrameReceiver receiver(1 << 20);
    receiver.receive(input.left(qsizetype(size / 2)));
    receiver.receive(input.mid(qsizetype(size / 2)));
    return 0;
}
