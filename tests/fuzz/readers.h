#pragma once

#include "fuzz/mutator.h"

namespace zttest::fuzz {

/// A way in which outside bytes enter the library.
struct Reader {
    std::string_view name;
    Samples (*samples)();
    /// Reads the bytes and uses the result as a host would. False when they are refused. Lets
    /// through only exceptions that the library should not have thrown.
    bool (*read)(const Bytes& bytes);
    /// The most that one request may ask of the C heap.
    size_t largestAllocation = 1 << 20;
};

std::span<const Reader> allReaders();

// samples.cpp
/// The files in samples/ that have this extension, in the order of their names.
Samples sampleFiles(std::string_view extension);
Samples hexSamples(std::initializer_list<std::string> spellings);
Samples textSamples(std::initializer_list<std::string_view> texts);
/// These spare the sectors that hold a compound file together, and the types and parameters of
/// metafile records. The library hands those to the system unread, and Wine trusts them.
Sample compoundFileSample(Bytes file);
Sample emfSample(Bytes emf);
Sample wmfSample(Bytes prefix, const Bytes& wmf);

// storage.cpp
Samples recordSamples();
bool readRecords(const Bytes& bytes);
bool readCompressedRecords(const Bytes& bytes);
/// Compresses the bytes first, so that faults reach the records behind a sound deflate stream.
bool readRecordsThroughCompression(const Bytes& bytes);
Samples objectSamples();
bool readObjects(const Bytes& bytes);
bool readTlv(const Bytes& bytes);
Samples propertySetSamples();
bool readPropertySet(const Bytes& bytes);
Samples documentSamples();
bool readDocument(const Bytes& bytes);

// pictures.cpp
Samples dibSamples();
Samples emfSamples();
Samples wmfSamples();
Samples olePictureSamples();
Samples thumbnailSamples();
bool readPicture(const Bytes& bytes);
/// Sets the checksums of the chunks right first, or few faults would get past them.
bool readPng(const Bytes& bytes);
bool readBmpFile(const Bytes& bytes);
bool readOlePicture(const Bytes& bytes);
bool readThumbnail(const Bytes& bytes);

} // namespace zttest::fuzz
