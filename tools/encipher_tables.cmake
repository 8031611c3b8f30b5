# The cipher key is a build setting compiled into the game and the table tool. Check its
# shape here (never print it): 32 printable ASCII characters, used as a 256-bit AES key.
string(LENGTH "${CARDGAME_CIPHER_KEY}" _cardgame_key_length)
if(NOT _cardgame_key_length EQUAL 32 OR NOT CARDGAME_CIPHER_KEY MATCHES "^[!-~]+$")
  message(FATAL_ERROR "CARDGAME_CIPHER_KEY must be 32 printable ASCII characters")
endif()
