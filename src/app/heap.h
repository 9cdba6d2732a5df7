#pragma once

#include <QProcessEnvironment>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace AppHeap {

// The allocator's set-up of the app, first thing in main before any thread starts; the download
// benchmark calls it too, so that it measures the app's set-up. MALLOC_ARENA_MAX in the
// environment still decides.
inline void setUp(const QProcessEnvironment &env)
{
#ifdef __GLIBC__
    // glibc gives threads that allocate arenas of their own (up to eight per core) and keeps what they
    // freed resident: after a large catalogue copy the writer's and the decoders' arenas held some ten
    // megabytes nobody used again. Two arenas: the UI thread's and one the worker threads share.
    if (!env.contains(QStringLiteral("MALLOC_ARENA_MAX")))
        mallopt(M_ARENA_MAX, 2);
#else
    Q_UNUSED(env);
#endif
}

} // namespace AppHeap
