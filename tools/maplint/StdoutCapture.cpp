/*
 * Points standard output at a temporary file until text() or the destructor puts it back; without
 * that file, output goes on as before and the text is empty.
 */
#include "StdoutCapture.h"
#include <unistd.h>

StdoutCapture::StdoutCapture() {
    // Text buffered earlier must go to the old output.
    std::fflush(stdout);
    sink = std::tmpfile();
    saved = sink ? dup(STDOUT_FILENO) : -1;
    if (saved >= 0) dup2(fileno(sink), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() {
    restore();
    if (sink) std::fclose(sink);
}

void StdoutCapture::restore() {
    if (saved < 0) return;
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    saved = -1;
}

std::string StdoutCapture::text() {
    restore();
    std::string captured;
    if (!sink) return captured;
    std::rewind(sink);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, sink)) > 0) captured.append(buffer, n);
    return captured;
}
