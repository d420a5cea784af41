/*
 * While it lives, the recorder takes over http and https links, so opened addresses land in its
 * list instead of a browser.
 */
#include "url_recorder.h"

UrlRecorder::UrlRecorder()
{
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    // Unset here so that no later link reaches a destroyed recorder.
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}
