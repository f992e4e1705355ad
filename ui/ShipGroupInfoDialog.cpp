// Window unit; built in a later commit.
