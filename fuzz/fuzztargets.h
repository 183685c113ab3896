#pragma once

// Fuzz targets. Each takes one input and returns 0; a crash, a sanitizer
// report or a broken invariant (fuzz::check) is a finding. setUp runs once,
// before the first input: offscreen application, images, the shipped
// catalogue beside the program, a notifier that never blocks.
//
// The same functions run under libFuzzer (fuzz/CMakeLists.txt, PANEL_FUZZ)
// and in the test that replays fuzz/corpus on every build.

#include <cstddef>
#include <cstdint>

namespace fuzz {

void setUp();

// SQL changes (update, insert, delete, replace only) applied to a copy of
// setting.db; every model it then offers is loaded, laid out and painted.
int catalogue(const uint8_t *data, size_t size);

// A copy list, one element per line, read by the control kind the first byte
// picks and pasted onto a page; an accepted list copies back unchanged.
int records(const uint8_t *data, size_t size);

// KNX value codecs, length and priority texts, address rules and the stored
// integer rule, with the invariants the project files rely on.
int knxCodecs(const uint8_t *data, size_t size);

// The bytes as a project's panel.db: opened as the program opens a project;
// a project that opens saves, opens again and saves the same tables.
int projectOpen(const uint8_t *data, size_t size);

// The bytes after the first as a group-address file: chosen among the code
// pages, imported as ".esf" and as ".addr" by the program's choice and, when
// the first byte names one, in a code page named. No ".addr" name holds
// U+FFFD, an ".esf" name only for bytes its code page lacks, and the code
// page the program chose reads, named, the same entries.
int groupAddr(const uint8_t *data, size_t size);

// Aborts with what when ok is false.
void check(bool ok, const char *what);

} // namespace fuzz
