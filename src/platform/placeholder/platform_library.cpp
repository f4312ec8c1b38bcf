namespace kw { const char* PlatformLibraryName() { return "kestrowan_platform"; } }
