var x = {"Languages":[{"value":"tr"},{"value":"en"}]};
