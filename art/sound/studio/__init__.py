"""The instruments and machines that the sound recipes are made with."""
