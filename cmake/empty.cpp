// Keeps the target valid while a folder has no sources yet.
