// Keeps the test target valid while a folder has no tests yet.
