#pragma once

// Ends the run: unloads every screen (each saves its own data, the
// demographics screen last), closes the case database and quits the event loop.
void ShutDown();
