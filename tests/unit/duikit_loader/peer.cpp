// A DLL the probe imports from by ordinal; the system finds it next to the test.
extern "C" int PeerTwice(int n) { return 2 * n; }
